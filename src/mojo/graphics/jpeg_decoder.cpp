#include "mojo/graphics/jpeg_decoder.h"

// jpeglib.h uses size_t and FILE without including their headers.
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

#if !defined(JCS_EXTENSIONS)
#error "libjpeg-turbo is needed: it decodes straight to RGBA"
#endif

#include <algorithm>
#include <csetjmp>
#include <new>

namespace mojo {
namespace {

struct QuietErrors {
    jpeg_error_mgr manager;  // first, so libjpeg's pointer to it is a pointer to this
    std::jmp_buf failed;
};

// libjpeg's own handlers print and, for an error, end the process; here an error or a warning
// ends only this decode, silently, and the caller reports the failed load.
[[noreturn]] void Fail(j_common_ptr info) {
    std::longjmp(reinterpret_cast<QuietErrors*>(info->err)->failed, 1);
}

// Level -1 is a warning: libjpeg met data it could only guess at (a file cut short, corrupt
// entropy data) and would fill the rest with grey. Higher levels are trace messages.
void OnMessage(j_common_ptr info, int level) {
    if (level < 0) {
        Fail(info);
    }
}

void PrintNothing(j_common_ptr /*info*/) {}

struct Decompressor {
    jpeg_decompress_struct info{};  // zeroed, so destroying it is safe whenever creation stopped
    QuietErrors errors{};
    Decompressor() {
        info.err = jpeg_std_error(&errors.manager);
        errors.manager.error_exit = Fail;
        errors.manager.emit_message = OnMessage;
        errors.manager.output_message = PrintNothing;
    }
    ~Decompressor() { jpeg_destroy_decompress(&info); }
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;
};

// Huffman coding spends at least one bit on each 8x8 block it codes. Whatever the sampling,
// the components' blocks together number at least one per 128 pixels (at worst two components
// each at a quarter of the resolution along one axis), so a whole image takes at least a byte
// per 1024 pixels. A smaller file leaves pixels without data, which libjpeg would fill with
// grey without a warning when a component is never coded at all. Arithmetic coding has no such
// floor.
constexpr std::size_t kMostPixelsPerHuffmanByte = 1024;

// Four-component (CMYK) files load as they always have: the stored C, M, Y and K as blue, green,
// red and alpha.
void SwapRedAndBlue(JSAMPROW row, std::size_t width) {
    for (std::size_t x = 0; x < width; ++x, row += 4) {
        std::swap(row[0], row[2]);
    }
}

// Room for one more row, growing the reserve geometrically up to the whole image, so memory
// follows the rows that the data actually yields.
JSAMPROW AppendRow(std::vector<std::uint8_t>& rgba, std::size_t rowBytes, std::size_t total) {
    if (rgba.capacity() - rgba.size() < rowBytes) {
        rgba.reserve(std::min(total, std::max(rgba.capacity() * 2, rowBytes * 16)));
    }
    rgba.resize(rgba.size() + rowBytes);
    return rgba.data() + rgba.size() - rowBytes;
}

// An error jumps back into this frame past libjpeg's, so nothing here may own a resource; the
// caller's objects outlive the jump.
bool ReadRows(Decompressor& jpeg, std::span<const std::uint8_t> bytes, int width, int height,
              std::vector<std::uint8_t>& rgba) {
    jpeg_decompress_struct& info = jpeg.info;
    if (setjmp(jpeg.errors.failed) != 0) {
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), bytes.size());
    jpeg_read_header(&info, TRUE);
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (info.image_width != static_cast<JDIMENSION>(width) ||
        info.image_height != static_cast<JDIMENSION>(height) ||
        (!info.arith_code && bytes.size() < pixels / kMostPixelsPerHuffmanByte)) {
        return false;
    }
    const bool fourComponents = info.num_components == 4;
    info.out_color_space = fourComponents ? JCS_CMYK : JCS_EXT_RGBA;
    // Multi-scan files are read whole here into coefficient arrays that are only reserved, and
    // zeroed row by row as data reaches them: a file that runs out stops at its first warning.
    jpeg_start_decompress(&info);
    if (info.output_width != info.image_width || info.output_height != info.image_height ||
        info.output_components != 4) {
        return false;
    }
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = AppendRow(rgba, rowBytes, pixels * 4);
        if (jpeg_read_scanlines(&info, &row, 1) != 1) {
            return false;
        }
        if (fourComponents) {
            SwapRedAndBlue(row, static_cast<std::size_t>(width));
        }
    }
    // Reads on to the end of the image, so a file cut after its last row still warns.
    jpeg_finish_decompress(&info);
    return true;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> DecodeJpeg(std::span<const std::uint8_t> bytes, int width,
                                                    int height) {
    Decompressor jpeg;
    std::vector<std::uint8_t> rgba;
    try {
        if (!ReadRows(jpeg, bytes, width, height, rgba)) {
            return std::nullopt;
        }
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    return rgba;
}

}  // namespace mojo
