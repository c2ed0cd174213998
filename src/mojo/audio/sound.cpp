#include "mojo/audio/sound.h"

#include <AL/al.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "core/file_bytes.h"
#include "mojo/audio/audio_device.h"
#include "mojo/audio/wav_decoder.h"

namespace mojo {
namespace {

bool HasWavExtension(std::string_view path) {
    constexpr std::string_view kWav = ".wav";
    if (path.size() < kWav.size()) {
        return false;
    }
    const std::string_view tail = path.substr(path.size() - kWav.size());
    return std::equal(tail.begin(), tail.end(), kWav.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

// One OpenAL buffer holding the samples, or 0 when there is no device or it refused them.
unsigned MakeBuffer(const audio_detail::Pcm16& pcm) {
    if (!audio_detail::EnsureAudioDevice()) {
        return 0;
    }
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) {
        return 0;
    }
    const ALenum format = pcm.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    alBufferData(buffer, format, pcm.samples.data(),
                 static_cast<ALsizei>(pcm.samples.size() * sizeof(std::int16_t)), pcm.frequency);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    return buffer;
}

}  // namespace

std::unique_ptr<Sound> Sound::Load(std::string_view path) {
    // Only WAV is decoded; anything else (OGG included) counts as unreadable.
    if (!HasWavExtension(path)) {
        return nullptr;
    }
    const auto bytes = core::ReadFileBytes(path);
    if (!bytes) {
        return nullptr;
    }
    const auto pcm = audio_detail::DecodeWav(*bytes);
    if (!pcm) {
        return nullptr;
    }
    return std::unique_ptr<Sound>(new Sound(MakeBuffer(*pcm), pcm->Duration()));
}

Sound::Sound(unsigned buffer, double duration) : buffer_(buffer), duration_(duration) {}

Sound::~Sound() {
    if (buffer_ != 0 && audio_detail::AudioDeviceOpen()) {
        // Fails harmlessly (and leaks the buffer) if a source still holds it.
        const ALuint buffer = buffer_;
        alDeleteBuffers(1, &buffer);
        alGetError();
    }
}

double Sound::GetDuration() const {
    return duration_;
}

unsigned Sound::BufferId() const {
    return buffer_;
}

}  // namespace mojo
