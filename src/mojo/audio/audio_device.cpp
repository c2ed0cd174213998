#include "mojo/audio/audio_device.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <cstdlib>

#include "mojo/audio/sound.h"

namespace mojo {
namespace audio_detail {
namespace {

struct DeviceState {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool open = false;
};

DeviceState& State() {
    static DeviceState state;
    return state;
}

// Runs after main returns (or on exit()), so a wave-file driver finishes its file and no mixer
// thread outlives the program. Sounds and channels destroyed after this skip OpenAL.
void CloseAtExit() {
    DeviceState& state = State();
    state.open = false;
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(state.context);
    alcCloseDevice(state.device);
    state.context = nullptr;
    state.device = nullptr;
}

bool Open() {
    DeviceState& state = State();
    state.device = alcOpenDevice(nullptr);
    if (state.device == nullptr) {
        return false;
    }
    state.context = alcCreateContext(state.device, nullptr);
    if (state.context == nullptr || alcMakeContextCurrent(state.context) == ALC_FALSE) {
        if (state.context != nullptr) {
            alcDestroyContext(state.context);
        }
        alcCloseDevice(state.device);
        state = {};
        return false;
    }
    state.open = true;
    std::atexit(CloseAtExit);
    return true;
}

}  // namespace

bool EnsureAudioDevice() {
    static const bool opened = Open();
    return opened && State().open;
}

bool AudioDeviceOpen() {
    return State().open;
}

}  // namespace audio_detail

bool AudioAvailable() {
    return audio_detail::EnsureAudioDevice();
}

}  // namespace mojo
