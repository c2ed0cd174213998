#include "core/modules.h"

#include "core/asset_path.h"
#include "core/clock.h"

namespace core {

void InitRuntimeModule() {
    static const bool done = [] {
        // Takes the clock's zero now if nothing has read it yet.
        static_cast<void>(ElapsedMilliseconds());
        return true;
    }();
    static_cast<void>(done);
}

void InitStdModule() {
    static const bool done = [] {
        InitRuntimeModule();
        // Looks up the executable's folder once, so later path lookups cost nothing.
        static_cast<void>(AssetRoot());
        return true;
    }();
    static_cast<void>(done);
}

}  // namespace core
