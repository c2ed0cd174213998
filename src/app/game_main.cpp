#include "app/game_main.h"

#include <memory>

#include "app/game_globals.h"
#include "app/nebrix.h"
#include "assets/image_mgr.h"
#include "core/modules.h"
#include "mojo/app/app_instance.h"
#include "mojo/app/mojo_module.h"
#include "mojo/audio/sound.h"

void Main() {
    static bool hasRun = false;
    if (hasRun) {
        return;
    }
    hasRun = true;

    core::InitRuntimeModule();
    mojo::InitMojoModule();
    core::InitStdModule();
    InitGameGlobals();

    DecodeImageTableAhead();

    // Both live until the process ends, which it does by exiting from inside the loop.
    static std::unique_ptr<mojo::AppInstance> app = std::make_unique<mojo::AppInstance>();
    // Ready by the time the sounds load, instead of after the window and the images. Started
    // after the application, which sets up the environment the GL driver reads.
    mojo::OpenAudioDeviceInBackground();
    static std::unique_ptr<Nebrix> window = std::make_unique<Nebrix>();
    mojo::CurrentApp->RunEventLoop();
}
