#include "mojo/graphics/png_decoder.h"

#include <png.h>

#include <cstring>
#include <new>
#include <vector>

namespace mojo {
namespace {

struct MemorySource {
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t count) {
    auto* source = static_cast<MemorySource*>(png_get_io_ptr(png));
    if (count > source->bytes.size() - source->at) {
        png_error(png, "truncated");
    }
    std::memcpy(out, source->bytes.data() + source->at, count);
    source->at += count;
}

// libpng's own handlers print every error and warning on standard error; a failed load here
// says nothing and leaves the report to the caller.
[[noreturn]] void OnError(png_structp png, png_const_charp /*message*/) {
    png_longjmp(png, 1);
}

void OnWarning(png_structp /*png*/, png_const_charp /*message*/) {}

struct ReadStruct {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~ReadStruct() { png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr); }
};

// An error jumps back into this frame past anything between, so nothing here or below it may
// own a resource; the caller's objects outlive the jump.
bool ReadImage(png_structp png, png_infop info, int width, int height, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png)) != 0) {
        return false;
    }
    png_read_info(png, info);
    if (png_get_image_width(png, info) != static_cast<png_uint_32>(width) ||
        png_get_image_height(png, info) != static_cast<png_uint_32>(height)) {
        return false;
    }
    // Everything becomes 8-bit RGBA: palettes and low-depth grey expand, transparency keys
    // become alpha, 16-bit channels keep their high byte, grey is copied to all three.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != static_cast<png_size_t>(width) * 4) {
        return false;
    }
    png_read_image(png, rows);
    return true;
}

}  // namespace

bool DecodePng(std::span<const std::uint8_t> bytes, int width, int height, std::uint8_t* rgba) {
    ReadStruct read;
    read.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
    if (read.png == nullptr || (read.info = png_create_info_struct(read.png)) == nullptr) {
        return false;
    }
    MemorySource source{bytes};
    png_set_read_fn(read.png, &source, ReadFromMemory);
    png_set_user_limits(read.png, static_cast<png_uint_32>(width),
                        static_cast<png_uint_32>(height));
    std::vector<png_bytep> rows;
    try {
        rows.resize(static_cast<std::size_t>(height));
    } catch (const std::bad_alloc&) {
        return false;
    }
    for (std::size_t y = 0; y < rows.size(); ++y) {
        rows[y] = rgba + y * static_cast<std::size_t>(width) * 4;
    }
    return ReadImage(read.png, read.info, width, height, rows.data());
}

}  // namespace mojo
