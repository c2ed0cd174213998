#include "app/game_main.h"

#include <memory>

#include "app/game_globals.h"
#include "app/nebrix.h"
#include "core/modules.h"
#include "mojo/app/app_instance.h"
#include "mojo/app/mojo_module.h"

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
    static std::unique_ptr<Nebrix> window = std::make_unique<Nebrix>();
    mojo::CurrentApp->RunEventLoop();
}
