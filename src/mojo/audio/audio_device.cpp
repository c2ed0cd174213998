#include "mojo/audio/audio_device.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <atomic>
#include <cstdlib>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "core/thread_start.h"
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

// The thread opening the device in the background is waited for when static objects are
// destroyed, so none is still opening it as the process ends.
struct OpeningThread {
    std::thread thread;
    ~OpeningThread() {
        if (thread.joinable()) {
            thread.join();
        }
    }
};

}  // namespace

void StartOpeningAudioDevice() {
    std::call_once(OpenOnce(), [] {
        auto open = std::make_shared<std::packaged_task<bool()>>(Open);
        Opened() = open->get_future().share();
        static OpeningThread opening;
        if (auto thread = core::TryStartThread([open] { (*open)(); })) {
            opening.thread = std::move(*thread);
        } else {
            // No thread to be had: the first caller that needs the device opens it in place, as
            // it would without this head start. Not now: where threads are refused for want of
            // memory, the window's start fails and says so, while OpenAL may crash on it.
            Opened() = std::async(std::launch::deferred, Open).share();
        }
    });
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
