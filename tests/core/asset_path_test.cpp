/*
 * Tests core::ResolveAssetPath and core::AssetRoot. "asset::" maps below the root and "font::"
 * below its fonts folder; other strings, the empty one included, pass unchanged, and a ".."
 * segment yields an empty string. TearDown passes an empty root so that each test after it sees
 * the default root.
 */
#include "core/asset_path.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

struct Case {
    const char* path;
    const char* expected;
};

class AssetPath : public testing::Test {
protected:
    void TearDown() override { core::SetAssetRootForTesting(""); }
};

TEST_F(AssetPath, SchemesResolveBelowTheRootAndOtherPathsStayAsTheyAre) {
    core::SetAssetRootForTesting("/data/game");
    const Case cases[] = {
        {"asset::sounds/beep2.wav", "/data/game/sounds/beep2.wav"},
        {"asset::grafx/gui/startGame.png", "/data/game/grafx/gui/startGame.png"},
        {"font::DejaVuSans.ttf", "/data/game/fonts/DejaVuSans.ttf"},
        {"asset::a..b.wav", "/data/game/a..b.wav"},
        {"asset::.../x", "/data/game/.../x"},
        {"sounds/beep2.wav", "sounds/beep2.wav"},
        {"/abs/file.png", "/abs/file.png"},
        {"Asset::x.png", "Asset::x.png"},
        {"image::x.png", "image::x.png"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(core::ResolveAssetPath(c.path), c.expected) << c.path;
    }
}

TEST_F(AssetPath, ParentSegmentsAreRefused) {
    core::SetAssetRootForTesting("/data/game/");
    for (const char* path : {"asset::../secret", "asset::sounds/../../etc/passwd", "font::..",
                             "font::..\\..\\x.ttf", "asset::grafx/../sounds/a.wav"}) {
        EXPECT_EQ(core::ResolveAssetPath(path), "") << path;
    }
}

TEST_F(AssetPath, TestingRootGainsASeparatorAndEmptyRestoresTheDefault) {
    core::SetAssetRootForTesting("/tmp/root");
    // The root gains a trailing separator so that relative parts can be appended directly.
    EXPECT_EQ(core::AssetRoot(), "/tmp/root/");
    core::SetAssetRootForTesting("");
    EXPECT_NE(core::AssetRoot(), "/tmp/root/");
}

TEST_F(AssetPath, DefaultRootIsBesideTheExecutableWhateverTheWorkingDirectory) {
    char* base = SDL_GetBasePath();
    ASSERT_NE(base, nullptr);
    // The expected root is the "assets/" folder in the directory SDL reports for the executable;
    // that string must be released with SDL_free.
    const std::string expectedRoot = std::string(base) + "assets/";
    SDL_free(base);

    const auto previous = std::filesystem::current_path();
    // Moving to the temporary directory would expose a root built from the working directory; the
    // old directory is restored before any check.
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    const std::string root = core::AssetRoot();
    const std::string font = core::ResolveAssetPath("font::DejaVuSans.ttf");
    std::filesystem::current_path(previous);

    EXPECT_EQ(root, expectedRoot);
    EXPECT_EQ(font, expectedRoot + "fonts/DejaVuSans.ttf");
    // The build copies the assets beside the test executables.
    EXPECT_TRUE(std::filesystem::is_regular_file(font)) << font;
}

}  // namespace
