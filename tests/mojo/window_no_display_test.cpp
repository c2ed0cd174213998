#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/program_exit.h"
#include "mojo/app/app_instance.h"
#include "mojo/app/window.h"
#include "support/scoped_environment.h"

namespace {

struct ProgramEnded {
    int status;
};

struct StartCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> environment;
    std::optional<int> status;  // none: the window opens and the program goes on
    const char* says;           // in the one line on standard error, when it ends
};

void PrintTo(const StartCase& c, std::ostream* out) {
    *out << c.name;
}

class StartTest : public testing::TestWithParam<StartCase> {};

TEST_P(StartTest, OpensTheWindowOrSaysWhyInOneLineAndEndsWithStatusOne) {
    const StartCase& c = GetParam();
    // With no display named anywhere. A runtime folder keeps the Wayland client from printing
    // its own complaint about a missing one.
    const std::string runtimeDir = std::filesystem::temp_directory_path().string();
    std::vector<std::pair<const char*, const char*>> environment = {
        {"DISPLAY", nullptr},
        {"WAYLAND_DISPLAY", nullptr},
        {"SDL_VIDEODRIVER", nullptr},
        {"XDG_RUNTIME_DIR", runtimeDir.c_str()}};
    environment.insert(environment.end(), c.environment.begin(), c.environment.end());
    const ScopedEnvironment scoped(environment);

    core::SetExitHandlerForTesting([](int status) { throw ProgramEnded{status}; });
    testing::internal::CaptureStderr();
    std::optional<int> status;
    try {
        mojo::AppInstance app;
        mojo::Window window("start", 320, 240);
    } catch (const ProgramEnded& ended) {
        status = ended.status;
    }
    const std::string errors = testing::internal::GetCapturedStderr();
    core::SetExitHandlerForTesting({});

    EXPECT_EQ(status, c.status);
    if (c.status) {
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
        EXPECT_NE(errors.find(c.says), std::string::npos) << errors;
    } else {
        EXPECT_EQ(errors, "");
    }
}

INSTANTIATE_TEST_SUITE_P(
    AppInstance, StartTest,
    testing::Values(
        // SDL would fall back to its offscreen driver and the game would run unseen.
        StartCase{"NothingNamesADisplay", {}, 1, "no display is available (x11"},
        StartCase{"NamedDriverWithoutItsServer",
                  {{"SDL_VIDEODRIVER", "x11"}},
                  1,
                  "no display is available (x11 not available)"},
        StartCase{"UnknownDriver", {{"SDL_VIDEODRIVER", "no-such-video-driver"}}, 1, "no display"},
        StartCase{"OffscreenAskedFor", {{"SDL_VIDEODRIVER", "offscreen"}}, std::nullopt, ""},
        StartCase{"OffscreenAmongOthers", {{"SDL_VIDEODRIVER", "x11,offscreen"}}, std::nullopt, ""},
        // A driver without OpenGL, and a GL library that is missing: the window cannot open.
        StartCase{"DummyAskedFor",
                  {{"SDL_VIDEODRIVER", "dummy"}},
                  1,
                  "the window cannot be opened: SDL cannot make it (OpenGL"},
        StartCase{"NoEglLibrary",
                  {{"SDL_VIDEODRIVER", "offscreen"},
                   {"SDL_VIDEO_EGL_DRIVER", "/nonexistent/libEGL.so.1"}},
                  1,
                  "the window cannot be opened: SDL cannot make it (Could not load EGL"}),
    [](const testing::TestParamInfo<StartCase>& param) { return param.param.name; });

}  // namespace
