#include "core/modules.h"
#include "mojo/mojo.h"

namespace mojo {

void InitMojoModule() {
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    core::InitRuntimeModule();
    core::InitStdModule();
}

}  // namespace mojo
