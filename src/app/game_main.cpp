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

    // Both live until the process ends, which it does by exiting from inside the loop.
    static std::unique_ptr<mojo::AppInstance> app = std::make_unique<mojo::AppInstance>();
    // Image decoding and the audio device are ready by the time the window's managers need
    // them, instead of after the window and its GL context. Both start only once the
    // application is up: it sets the environment the GL driver reads, and starting video may
    // fork a helper (D-Bus), which must not happen while other threads hold locks.
    DecodeImageTableAhead();
    mojo::OpenAudioDeviceInBackground();
    static std::unique_ptr<Nebrix> window = std::make_unique<Nebrix>();
    mojo::CurrentApp->RunEventLoop();
}
