/*
 * Builds image files in memory for tests: PNGs through libpng's simplified writer, solid pixel
 * buffers, PNG headers rewritten to claim another size, and fixed one-pixel files of other
 * formats. WithPngSize edits bytes in place at fixed offsets, so it expects the layout EncodePng
 * writes, with IHDR as the first chunk.
 */
#include "support/image_encoding.h"

#include <png.h>

#include <stdexcept>

std::string EncodePng(int width, int height, int channels,
                      const std::vector<std::uint8_t>& pixels) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = channels == 4 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    std::string png;
    // The first call measures, the second writes.
    if (png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr) != 0) {
        png.resize(size);
        if (png_image_write_to_memory(&image, png.data(), &size, 0, pixels.data(), 0, nullptr) !=
            0) {
            png.resize(size);
            return png;
        }
    }
    throw std::runtime_error(std::string("cannot encode a test PNG: ") + image.message);
}

std::vector<std::uint8_t> SolidPixels(int width, int height, int channels, std::uint32_t rgba) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * channels);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        // Channel c of each pixel takes the byte shifted down by 24 - 8c, so 0x11223344 with 3
        // channels fills the buffer with 11 22 33 repeated and drops the alpha.
        pixels[i] = static_cast<std::uint8_t>(rgba >> (24 - 8 * static_cast<int>(i % channels)));
    }
    return pixels;
}

namespace {

void PutBigEndian(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (24 - 8 * i));
    }
}

std::uint32_t Crc32(const std::string& bytes, std::size_t at, std::size_t count) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = at; i < at + count; ++i) {
        crc ^= static_cast<std::uint8_t>(bytes[i]);
        for (int bit = 0; bit < 8; ++bit) {
            // 0u - (crc & 1u) is all ones only when the low bit is set, so the polynomial is mixed
            // in just after a 1 bit shifts out.
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

}  // namespace

std::string WithPngSize(std::string png, std::uint32_t width, std::uint32_t height) {
    // Signature (8), IHDR length (4), "IHDR" (4), width, height, 5 more bytes, checksum.
    PutBigEndian(png, 16, width);
    PutBigEndian(png, 20, height);
    // The checksum covers the chunk type and its 13 data bytes, offsets 12 to 28, and sits right
    // after them at 29.
    PutBigEndian(png, 29, Crc32(png, 12, 17));
    return png;
}

std::string GifBytes() {
    return std::string(
        "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00"
        ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
        35);
}

std::string BmpBytes() {
    // File header, a 40-byte info header for 1x1 at 24 bits, one padded row.
    std::string bmp("BM\x3a\x00\x00\x00\x00\x00\x00\x00\x36\x00\x00\x00", 14);
    bmp += std::string("\x28\x00\x00\x00\x01\x00\x00\x00\x01\x00\x00\x00\x01\x00\x18\x00", 16);
    bmp += std::string(24, '\0');
    bmp += std::string("\x00\x00\xff\x00", 4);
    return bmp;
}

std::string RadianceHdrBytes() {
    return std::string("#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y 1 +X 1\n\x80\x80\x80\x81", 49);
}
