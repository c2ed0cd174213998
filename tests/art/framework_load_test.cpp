// The platform layer takes every asset as the game asks for it: by its "asset::" path, from the
// copy of assets/ beside the test executable.

#include <gtest/gtest.h>

#include <string>

#include "art/asset_tables.h"
#include "core/file_bytes.h"
#include "mojo/audio/sound.h"
#include "mojo/graphics/image.h"
#include "mojo/graphics/image_header.h"
#include "mojo/graphics/texture_flags.h"
#include "support/headless_app.h"

namespace {

using art_tables::SourceFileOf;

TEST(FrameworkLoad, LoadsEveryImageAtTheSizeOfItsFile) {
    HeadlessApp app;
    for (const ImageRow& row : ImageTable) {
        SCOPED_TRACE(row.key);
        const auto bytes = core::ReadFileBytes(SourceFileOf(row.path));
        ASSERT_TRUE(bytes);
        const auto header = mojo::ReadImageHeader(*bytes);
        ASSERT_TRUE(header);
        const auto image =
            mojo::Image::Load(row.path, nullptr, mojo::TextureFilter | mojo::TextureMipmap);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->GetWidth(), static_cast<float>(header->width));
        EXPECT_EQ(image->GetHeight(), static_cast<float>(header->height));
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
