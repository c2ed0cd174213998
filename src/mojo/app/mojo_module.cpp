#include "mojo/app/mojo_module.h"

#include "core/modules.h"

namespace mojo {

void InitMojoModule() {
    static bool done = false;
    if (done) {
        return;
    }
    // The flag is set before the module start-ups run, so a nested call returns at once.
    done = true;
    core::InitRuntimeModule();
    core::InitStdModule();
}

}  // namespace mojo
