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

enum ChannelFlags : unsigned { ChannelNone = 0 };

// One voice of the audio output: plays one sound at a time, looping or not. Channels mix.
class Channel {
public:
    explicit Channel(ChannelFlags flags = ChannelNone);
    ~Channel();
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    // A null sound does nothing. A playing channel starts over from the beginning.
    void PlaySound(const Sound* sound, bool loop = false);

    // Stops at once; a silent channel stays silent.
    void StopPlayback();

    bool IsPlaying() const;
    bool IsLooping() const;
    const Sound* CurrentSound() const { return current_; }
    unsigned SourceId() const { return source_; }  // 0 without an audio device

private:
    unsigned source_ = 0;  // 0 without an audio device
    const Sound* current_ = nullptr;
    bool looping_ = false;
    bool timed_ = false;  // playing without audible output, tracked by the clock
    int startedAtMs_ = 0;
};

// Opening the audio device takes a while (OpenAL sets up its mixer); a program that will play
// sounds can have it done on another thread while it sets up the rest. Loading a sound or
// asking AudioAvailable waits for it.
void OpenAudioDeviceInBackground();

// Whether an audio device was opened. Without one everything is silent and nothing fails.
bool AudioAvailable();

}  // namespace mojo
