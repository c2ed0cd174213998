// The platform layer takes every asset as the game asks for it: by its "asset::" path, from the
// copy of assets/ beside the test executable.

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <string>

#include "art/asset_tables.h"
#include "mojo/audio/sound.h"
#include "mojo/graphics/image.h"
#include "mojo/graphics/texture_flags.h"
#include "support/headless_app.h"

namespace {

using art_tables::SourceFileOf;

TEST(FrameworkLoad, LoadsEveryImageAtTheSizeOfItsFile) {
    HeadlessApp app;
    for (const ImageRow& row : ImageTable) {
        SCOPED_TRACE(row.key);
        int w = 0, h = 0, channels = 0;
        ASSERT_TRUE(stbi_info(SourceFileOf(row.path).c_str(), &w, &h, &channels));
        const auto image =
            mojo::Image::Load(row.path, nullptr, mojo::TextureFilter | mojo::TextureMipmap);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->GetWidth(), static_cast<float>(w));
        EXPECT_EQ(image->GetHeight(), static_cast<float>(h));
    }
}

TEST(FrameworkLoad, LoadsEverySound) {
    HeadlessApp app;
    for (const SoundRow& row : SoundTable) {
        SCOPED_TRACE(row.name);
        EXPECT_NE(mojo::Sound::Load(row.path), nullptr);
    }
}

}  // namespace
