/*
 * Checks mojo::WaylandSocketToReach against a folder made for each test, holding the sockets
 * wayland-0 and wayland-7 and a plain file, with the Wayland variables set per case under a scoped
 * environment. Case values starting with "@" have it replaced by that folder's path before they
 * are set.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "mojo/app/wayland_socket.h"
#include "support/scoped_environment.h"

namespace {

// Leaves a Unix socket file at `path`, as a compositor that has gone would.
void MakeSocketFile(const std::string& path) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path must hold the path and its terminating zero, which memcpy copies with size() + 1.
    ASSERT_LT(path.size(), sizeof address.sun_path);
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    ASSERT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // The descriptor is closed without unlinking, so the socket file stays behind with nothing
    // listening.
    close(fd);
}

struct SocketCase {
    const char* name;
    // "@" stands for a folder holding the sockets wayland-0 and wayland-7 and a plain file
    // wayland-file.
    std::vector<std::pair<const char*, std::string>> environment;
    bool reachable;
};

void PrintTo(const SocketCase& c, std::ostream* out) {
    *out << c.name;
}

class WaylandSocket : public testing::TestWithParam<SocketCase> {};

TEST_P(WaylandSocket, IsFoundWhereTheClientLibraryLooks) {
    const SocketCase& c = GetParam();
    // The process id in the name keeps the folder apart from other runs sharing the temporary
    // folder.
    const std::string folder = testing::TempDir() + "wayland-" + std::to_string(getpid());
    std::filesystem::create_directories(folder);
    MakeSocketFile(folder + "/wayland-0");
    MakeSocketFile(folder + "/wayland-7");
    std::ofstream(folder + "/wayland-file") << "not a socket";

    std::vector<std::string> values;
    // The strings must not move once their c_str() pointers are stored, so the vector is reserved
    // for every value up front and emplace_back never reallocates.
    values.reserve(c.environment.size());
    // All three variables start as null entries, the form used for an unset variable, and the
    // case's own values are appended after them.
    std::vector<std::pair<const char*, const char*>> environment = {
        {"WAYLAND_SOCKET", nullptr}, {"WAYLAND_DISPLAY", nullptr}, {"XDG_RUNTIME_DIR", nullptr}};
    for (const auto& [name, value] : c.environment) {
        std::string& expanded = values.emplace_back(value);
        if (expanded.starts_with('@')) {
            // E.g. "@/wayland-7" becomes the folder path followed by "/wayland-7", an absolute
            // path.
            expanded.replace(0, 1, folder);
        }
        environment.emplace_back(name, expanded.c_str());
    }
    const ScopedEnvironment scoped(environment);

    EXPECT_EQ(mojo::WaylandSocketToReach(), c.reachable);
    // Reached even when the expectation fails, since EXPECT does not return.
    std::filesystem::remove_all(folder);
}

// Per these cases, WAYLAND_SOCKET alone is enough, an unset WAYLAND_DISPLAY means wayland-0, and a
// bare name needs XDG_RUNTIME_DIR and must name a socket rather than a plain file.
INSTANTIATE_TEST_SUITE_P(
    App, WaylandSocket,
    testing::Values(
        SocketCase{"NothingSet", {}, false},
        SocketCase{"DefaultNameInRuntimeFolder", {{"XDG_RUNTIME_DIR", "@"}}, true},
        SocketCase{"NamedSocketInRuntimeFolder",
                   {{"XDG_RUNTIME_DIR", "@"}, {"WAYLAND_DISPLAY", "wayland-7"}},
                   true},
        SocketCase{"NamedSocketMissing",
                   {{"XDG_RUNTIME_DIR", "@"}, {"WAYLAND_DISPLAY", "wayland-3"}},
                   false},
        SocketCase{"NamedPlainFile",
                   {{"XDG_RUNTIME_DIR", "@"}, {"WAYLAND_DISPLAY", "wayland-file"}},
                   false},
        SocketCase{"NameWithoutRuntimeFolder", {{"WAYLAND_DISPLAY", "wayland-7"}}, false},
        SocketCase{"AbsolutePathWithoutRuntimeFolder", {{"WAYLAND_DISPLAY", "@/wayland-7"}}, true},
        // An absolute name is not looked for in the runtime folder, nor replaced by the default.
        SocketCase{"AbsolutePathToNothing",
                   {{"XDG_RUNTIME_DIR", "@"}, {"WAYLAND_DISPLAY", "/nonexistent/wayland-0"}},
                   false},
        SocketCase{"DescriptorGiven", {{"WAYLAND_SOCKET", "3"}}, true}),
    [](const testing::TestParamInfo<SocketCase>& param) { return param.param.name; });

}  // namespace
