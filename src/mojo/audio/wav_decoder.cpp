#include "mojo/audio/wav_decoder.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace mojo::audio_detail {
namespace {

struct WavBuffer {
    Uint8* data = nullptr;
    Uint32 length = 0;
    ~WavBuffer() { SDL_FreeWAV(data); }
};

}  // namespace

double Pcm16::Duration() const {
    if (frequency <= 0 || channels <= 0) {
        return 0.0;
    }
    const auto frames = static_cast<double>(samples.size() / static_cast<std::size_t>(channels));
    return frames / frequency;
}

std::optional<Pcm16> DecodeWav(const std::string& path) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (file == nullptr) {
        return std::nullopt;
    }
    // A data chunk shorter than its header claims is a damaged file, not a shorter sound.
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
    SDL_AudioSpec source{};
    WavBuffer wav;
    if (SDL_LoadWAV_RW(file, 1, &source, &wav.data, &wav.length) == nullptr) {
        return std::nullopt;
    }

    const Uint8 outChannels = source.channels >= 2 ? 2 : 1;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, source.format, source.channels, source.freq, AUDIO_S16SYS,
                          outChannels, source.freq) < 0) {
        return std::nullopt;
    }
    std::vector<Uint8> work(static_cast<std::size_t>(wav.length) *
                            static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
    if (wav.length > 0) {
        std::memcpy(work.data(), wav.data, wav.length);
    }
    cvt.buf = work.data();
    cvt.len = static_cast<int>(wav.length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        return std::nullopt;
    }
    const std::size_t bytes = cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : wav.length;

    Pcm16 pcm;
    pcm.channels = outChannels;
    pcm.frequency = source.freq;
    // Whole frames only.
    const std::size_t frameBytes = sizeof(std::int16_t) * outChannels;
    pcm.samples.resize(bytes / frameBytes * outChannels);
    if (!pcm.samples.empty()) {
        std::memcpy(pcm.samples.data(), work.data(), pcm.samples.size() * sizeof(std::int16_t));
    }
    return pcm;
}

}  // namespace mojo::audio_detail
