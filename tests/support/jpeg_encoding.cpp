/*
 * Wraps libjpeg's compressor to turn pixel rows into JPEG files held in strings, and finds
 * segments in the files it wrote. A Compressor owns libjpeg's state and output buffer; Compress
 * runs under setjmp, and a libjpeg error reaches JumpOut, which jumps back so Encode can throw
 * with libjpeg's message. SegmentAt walks the marker segments, and WithJpegSize and
 * JpegScanDataStart use it to reach the frame header and the first scan.
 */
#include "support/image_encoding.h"

// jpeglib.h uses size_t and FILE without including their headers.
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

#include <csetjmp>
#include <cstdlib>
#include <stdexcept>

namespace {

struct EncoderErrors {
    jpeg_error_mgr manager;  // first, so libjpeg's pointer to it is a pointer to this
    std::jmp_buf failed;
};

// Installed as error_exit, which libjpeg calls on a fatal error and which must not return; the
// jump lands at the setjmp in Compress.
[[noreturn]] void JumpOut(j_common_ptr info) {
    std::longjmp(reinterpret_cast<EncoderErrors*>(info->err)->failed, 1);
}

struct Compressor {
    jpeg_compress_struct info{};
    EncoderErrors errors{};
    unsigned char* out = nullptr;
    unsigned long size = 0;
    Compressor() {
        info.err = jpeg_std_error(&errors.manager);
        errors.manager.error_exit = JumpOut;
    }
    // Runs on success and failure alike, so the libjpeg state and the buffer jpeg_mem_dest
    // allocated are released whichever way Compress left.
    ~Compressor() {
        jpeg_destroy_compress(&info);
        std::free(out);
    }
    Compressor(const Compressor&) = delete;
    Compressor& operator=(const Compressor&) = delete;
};

struct Input {
    int width, height, components;
    J_COLOR_SPACE space;
    const std::vector<std::uint8_t>& pixels;
};

// An error jumps back into this frame past libjpeg's, which own nothing of ours.
bool Compress(Compressor& jpeg, const Input& input, JpegCoding coding) {
    jpeg_compress_struct& info = jpeg.info;
    if (setjmp(jpeg.errors.failed) != 0) {
        return false;
    }
    jpeg_create_compress(&info);
    // libjpeg allocates the output and sets out and size as it writes; the Compressor frees them.
    jpeg_mem_dest(&info, &jpeg.out, &jpeg.size);
    info.image_width = static_cast<JDIMENSION>(input.width);
    info.image_height = static_cast<JDIMENSION>(input.height);
    info.input_components = input.components;
    info.in_color_space = input.space;
    jpeg_set_defaults(&info);  // YCbCr 4:2:0 from RGB, stored as given from CMYK
    jpeg_set_quality(&info, 95, TRUE);
    if (coding == JpegCoding::Progressive) {
        jpeg_simple_progression(&info);
    }
    jpeg_start_compress(&info, TRUE);
    const std::size_t rowBytes =
        static_cast<std::size_t>(input.width) * static_cast<std::size_t>(input.components);
    // One row per call, found from next_scanline: with width 4 and 3 components a row is 12 bytes,
    // so row 2 starts at byte 24.
    while (info.next_scanline < info.image_height) {
        // libjpeg only reads the rows it is given.
        JSAMPROW row =
            const_cast<std::uint8_t*>(input.pixels.data()) + info.next_scanline * rowBytes;
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    return true;
}

std::string Encode(const Input& input, JpegCoding coding) {
    Compressor jpeg;
    if (!Compress(jpeg, input, coding)) {
        char message[JMSG_LENGTH_MAX];
        // The manager keeps the last error's code, so the message can still be formatted after the
        // jump.
        jpeg.errors.manager.format_message(reinterpret_cast<j_common_ptr>(&jpeg.info), message);
        throw std::runtime_error(std::string("cannot encode a test JPEG: ") + message);
    }
    return std::string(reinterpret_cast<const char*>(jpeg.out), jpeg.size);
}

// at() throws when a walk runs off the end of a truncated file, rather than reading past it.
std::uint8_t ByteAt(const std::string& bytes, std::size_t at) {
    return static_cast<std::uint8_t>(bytes.at(at));
}

// Where the segment with the given marker starts (its 0xFF), walking the segments this encoder
// writes, which have no fill bytes between them.
std::size_t SegmentAt(const std::string& jpeg, bool (*wanted)(std::uint8_t marker)) {
    // Starts at 2, just past the start-of-image marker, and stops at the scan header, since
    // entropy-coded data follows it without lengths.
    for (std::size_t at = 2; ByteAt(jpeg, at) == 0xFF;) {
        const std::uint8_t marker = ByteAt(jpeg, at + 1);
        if (wanted(marker)) {
            return at;
        }
        if (marker == 0xDA) {
            break;
        }
        // The length counts its own two bytes but not the marker, so a segment at 2 with length 16
        // puts the next one at 20.
        at += 2 + (std::size_t{ByteAt(jpeg, at + 2)} << 8 | ByteAt(jpeg, at + 3));
    }
    throw std::runtime_error("no such segment in the test JPEG");
}

}  // namespace

std::string EncodeJpeg(int width, int height, int channels, const std::vector<std::uint8_t>& pixels,
                       JpegCoding coding) {
    // Straight-alpha RGBA loses its alpha.
    return Encode({width, height, channels, channels == 4 ? JCS_EXT_RGBA : JCS_RGB, pixels},
                  coding);
}

std::string EncodeCmykJpeg(int width, int height, const std::vector<std::uint8_t>& cmyk) {
    return Encode({width, height, 4, JCS_CMYK, cmyk}, JpegCoding::Baseline);
}

std::string WithJpegSize(std::string jpeg, std::uint16_t width, std::uint16_t height) {
    // Marker (2), length (2), precision (1), height (2), width (2).
    const std::size_t frame =
        SegmentAt(jpeg, [](std::uint8_t marker) { return marker == 0xC0 || marker == 0xC2; });
    jpeg[frame + 5] = static_cast<char>(height >> 8);
    jpeg[frame + 6] = static_cast<char>(height & 0xFF);
    jpeg[frame + 7] = static_cast<char>(width >> 8);
    jpeg[frame + 8] = static_cast<char>(width & 0xFF);
    return jpeg;
}

std::size_t JpegScanDataStart(const std::string& jpeg) {
    const std::size_t scan = SegmentAt(jpeg, [](std::uint8_t marker) { return marker == 0xDA; });
    // The scan header's length ends where the data begins: a header at 600 with length 12 gives
    // 614.
    return scan + 2 + (std::size_t{ByteAt(jpeg, scan + 2)} << 8 | ByteAt(jpeg, scan + 3));
}
