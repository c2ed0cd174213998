#pragma once

#include <memory>
#include <string_view>

namespace mojo {

// A sound decoded from a WAV file into one OpenAL buffer. With no audio device the sound still
// loads and plays silently.
class Sound {
public:
    // Null when the file is missing or cannot be read as a WAV.
    static std::unique_ptr<Sound> Load(std::string_view path);

    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    // Length in seconds.
    double GetDuration() const;
    unsigned BufferId() const;  // 0 without an audio device

private:
    Sound(unsigned buffer, double duration);

    unsigned buffer_;
    double duration_;
};

// Opening the audio device takes a while (OpenAL sets up its mixer); a program that will play
// sounds can have it done on another thread while it sets up the rest. Loading a sound or
// asking AudioAvailable waits for it. Where the system gives no thread, the first of those
// opens it in place.
void OpenAudioDeviceInBackground();

// Whether an audio device was opened. Without one everything is silent and nothing fails.
bool AudioAvailable();

}  // namespace mojo
