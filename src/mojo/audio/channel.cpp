#include "mojo/audio/channel.h"

#include <AL/al.h>

#include <cmath>

#include "core/clock.h"
#include "mojo/audio/audio_device.h"
#include "mojo/audio/sound.h"

namespace mojo {

Channel::Channel(ChannelFlags /*flags*/) {
    if (!audio_detail::EnsureAudioDevice()) {
        return;
    }
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    // Out of sources: this channel plays silently, like every channel without a device.
    source_ = alGetError() == AL_NO_ERROR ? source : 0;
}

Channel::~Channel() {
    if (source_ != 0 && audio_detail::AudioDeviceOpen()) {
        const ALuint source = source_;
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, 0);
        alDeleteSources(1, &source);
    }
}

void Channel::PlaySound(const Sound* sound, bool loop) {
    if (sound == nullptr) {
        return;
    }
    current_ = sound;
    looping_ = loop;
    startedAtMs_ = core::ElapsedMilliseconds();
    const bool audible = source_ != 0 && sound->BufferId() != 0 && audio_detail::AudioDeviceOpen();
    timed_ = !audible;
    if (source_ == 0 || !audio_detail::AudioDeviceOpen()) {
        return;
    }
    // A buffer can only be swapped on a stopped source; stopping also makes the play below
    // start from the beginning.
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(sound->BufferId()));
    if (audible) {
        alSourcei(source_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
        alSourcePlay(source_);
    }
}

void Channel::StopPlayback() {
    timed_ = false;
    if (source_ != 0 && audio_detail::AudioDeviceOpen()) {
        alSourceStop(source_);
    }
}

bool Channel::IsPlaying() const {
    if (timed_) {
        // No audible output: the channel plays for as long as the sound would last, by the
        // framework's clock, so the game sees the same states as with a device.
        if (looping_) {
            return true;
        }
        const double elapsedMs = core::ElapsedMilliseconds() - startedAtMs_;
        return elapsedMs < current_->GetDuration() * 1000.0;
    }
    if (source_ == 0 || !audio_detail::AudioDeviceOpen()) {
        return false;
    }
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

bool Channel::IsLooping() const {
    return looping_;
}

double Channel::PlaybackSeconds() const {
    if (!IsPlaying()) {
        return 0.0;
    }
    if (timed_) {
        const double elapsed = (core::ElapsedMilliseconds() - startedAtMs_) / 1000.0;
        const double duration = current_->GetDuration();
        return looping_ && duration > 0.0 ? std::fmod(elapsed, duration) : elapsed;
    }
    ALfloat seconds = 0.0f;
    alGetSourcef(source_, AL_SEC_OFFSET, &seconds);
    return seconds;
}

}  // namespace mojo
