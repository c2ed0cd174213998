#include "mojo/app/wayland_socket.h"

#include <sys/stat.h>

#include <cstdlib>
#include <string>

namespace mojo {

bool WaylandSocketToReach() {
    // The library takes the descriptor as given and says nothing when it is not one.
    if (std::getenv("WAYLAND_SOCKET") != nullptr) {
        return true;
    }
    const char* named = std::getenv("WAYLAND_DISPLAY");
    const std::string name = named != nullptr ? named : "wayland-0";
    std::string path;
    if (name.starts_with('/')) {
        path = name;
    } else {
        const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR");
        if (runtimeDir == nullptr || runtimeDir[0] != '/') {
            return false;
        }
        path = std::string(runtimeDir) + "/" + name;
    }
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISSOCK(status.st_mode);
}

}  // namespace mojo
