#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "mojo/graphics/image_decoder.h"

namespace mojo {

// Decoding is CPU work that needs no GL context, so a program can start it on worker threads
// before its window and context exist and have the pixels ready when it loads its images.

// Starts decoding these files in the background. A later Image::Load of one of the same paths
// takes its result instead of decoding the file again. Calling it again replaces what was not
// taken yet. When the system gives no thread at all, nothing is decoded ahead and each load
// decodes its own file.
void DecodeImagesAhead(std::span<const std::string_view> paths);

// For a path handed to DecodeImagesAhead and not taken yet: its decoded pixels, or an empty
// optional when it did not decode, waiting for the workers if they are not done. Nothing (the
// outer optional empty) for any other path. Each result is handed out once.
std::optional<std::optional<DecodedImage>> TakeImageDecodedAhead(std::string_view path);

}  // namespace mojo
