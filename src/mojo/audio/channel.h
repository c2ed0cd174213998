#pragma once

namespace mojo {

class Sound;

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
    // How far into its sound the channel is, in seconds; 0 when it is not playing.
    double PlaybackSeconds() const;
    const Sound* CurrentSound() const { return current_; }
    unsigned SourceId() const { return source_; }  // 0 without an audio device

private:
    unsigned source_ = 0;  // 0 without an audio device
    const Sound* current_ = nullptr;
    bool looping_ = false;
    bool timed_ = false;  // playing without audible output, tracked by the clock
    int startedAtMs_ = 0;
};

}  // namespace mojo
