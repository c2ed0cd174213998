/*
 * Converts the samples ReadWav finds into signed 16-bit mono or stereo at the same frequency,
 * using SDL's audio conversion, which also folds more than two channels down to stereo. DecodeWav
 * rejects frame data too large for SDL's int lengths and turns an allocation failure into an empty
 * result. Convert builds the conversion, copies the frames into a buffer large enough for the
 * conversion to grow in, clamps float input, converts, and keeps only whole output frames.
 */
#include "mojo/audio/wav_decoder.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "mojo/audio/wav_reader.h"

namespace mojo::audio_detail {
namespace {

SDL_AudioFormat SdlFormat(SampleType type) {
    // WAV stores samples little-endian, so each type maps to SDL's little-endian form; Float32 is
    // the only case left and falls through to the float format.
    switch (type) {
        case SampleType::Unsigned8:
            return AUDIO_U8;
        case SampleType::Signed16:
            return AUDIO_S16LSB;
        case SampleType::Signed32:
            return AUDIO_S32LSB;
        case SampleType::Float32:
            break;
    }
    return AUDIO_F32LSB;
}

// SDL's conversion turns a float into an integer unchecked: NaN would be undefined, and an
// infinity mixed with its opposite while folding channels together becomes NaN. In range, no
// sample changes.
void ClampFloats(std::uint8_t* bytes, std::size_t count) {
    // memcpy reads and writes each float without assuming the bytes are aligned. Example: 1.5
    // becomes 1.0, -3.0 becomes -1.0, and NaN becomes 0.0.
    for (std::size_t i = 0; i < count; ++i) {
        float sample = 0.0f;
        std::memcpy(&sample, bytes + i * sizeof sample, sizeof sample);
        sample = std::isnan(sample) ? 0.0f : std::clamp(sample, -1.0f, 1.0f);
        std::memcpy(bytes + i * sizeof sample, &sample, sizeof sample);
    }
}

std::optional<Pcm16> Convert(const WavContents& wav) {
    // One channel stays mono and two or more become stereo; six channels, for example, give two.
    const Uint8 outChannels = wav.channels >= 2 ? 2 : 1;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, SdlFormat(wav.type), static_cast<Uint8>(wav.channels),
                          wav.frequency, AUDIO_S16SYS, outChannels, wav.frequency) < 0) {
        return std::nullopt;
    }
    // len_mult says how many times larger than the input the buffer must be while converting; the
    // max keeps the factor at least 1. Example: 1000 frame bytes with len_mult 4 get a 4000-byte
    // buffer.
    std::vector<Uint8> work(wav.frames.size() *
                            static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(work.data(), wav.frames.data(), wav.frames.size());
    if (wav.type == SampleType::Float32) {
        ClampFloats(work.data(), wav.frames.size() / sizeof(float));
    }
    cvt.buf = work.data();
    cvt.len = static_cast<int>(wav.frames.size());
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        return std::nullopt;
    }
    // When SDL reports that no conversion is needed, the copied input bytes are already the
    // output.
    const std::size_t bytes =
        cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : wav.frames.size();

    Pcm16 pcm;
    pcm.channels = outChannels;
    pcm.frequency = wav.frequency;
    // Whole frames only.
    const std::size_t frameBytes = sizeof(std::int16_t) * outChannels;
    // Example: 10 bytes of stereo output hold 2 whole 4-byte frames, so the result has 4 samples
    // and the last 2 bytes are dropped.
    pcm.samples.resize(bytes / frameBytes * outChannels);
    std::memcpy(pcm.samples.data(), work.data(), pcm.samples.size() * sizeof(std::int16_t));
    return pcm;
}

}  // namespace

double Pcm16::Duration() const {
    if (frequency <= 0 || channels <= 0) {
        return 0.0;
    }
    // Samples divided by channels give frames, and frames divided by frequency give seconds: 88200
    // stereo samples at 44100 Hz last 1.0 second.
    const auto frames = static_cast<double>(samples.size() / static_cast<std::size_t>(channels));
    return frames / frequency;
}

std::optional<Pcm16> DecodeWav(std::span<const std::uint8_t> bytes) {
    const auto wav = ReadWav(bytes);
    // The frames came from a file no larger than the read cap, so this fits SDL's int length.
    if (!wav || wav->frames.size() > static_cast<std::size_t>(SDL_MAX_SINT32) / 8) {
        return std::nullopt;
    }
    try {
        return Convert(*wav);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

}  // namespace mojo::audio_detail
