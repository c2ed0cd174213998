#include "mojo/audio/audio_device.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <atomic>
#include <cstdlib>
#include <future>
#include <mutex>

#include "mojo/audio/sound.h"

namespace mojo {
namespace audio_detail {
namespace {

struct DeviceState {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    // Set on the thread that opens, read on any.
    std::atomic<bool> open = false;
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
        state.device = nullptr;
        state.context = nullptr;
        return false;
    }
    state.open = true;
    std::atexit(CloseAtExit);
    return true;
}

// The device is opened once, on whichever path comes first: in the background, or at once by
// the first caller that needs it.
std::once_flag& OpenOnce() {
    static std::once_flag once;
    return once;
}

std::shared_future<bool>& Opened() {
    static std::shared_future<bool> opened;
    return opened;
}

}  // namespace

void StartOpeningAudioDevice() {
    std::call_once(OpenOnce(), [] { Opened() = std::async(std::launch::async, Open).share(); });
}

bool EnsureAudioDevice() {
    std::call_once(OpenOnce(), [] {
        std::promise<bool> opened;
        opened.set_value(Open());
        Opened() = opened.get_future().share();
    });
    return Opened().get() && State().open;
}

bool AudioDeviceOpen() {
    return State().open;
}

}  // namespace audio_detail

void OpenAudioDeviceInBackground() {
    audio_detail::StartOpeningAudioDevice();
}

bool AudioAvailable() {
    return audio_detail::EnsureAudioDevice();
}

}  // namespace mojo
