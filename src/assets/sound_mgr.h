#pragma once

#include <memory>
#include <string>
#include <vector>

#include "mojo/audio/channel.h"
#include "mojo/audio/sound.h"

// One row of the sound table, with a playback channel of its own: a sound never plays twice at
// once, and starting it again starts it over.
class CSound {
public:
    CSound(int rowId, std::string soundName, std::string assetPath);

    int id;
    std::string name;
    std::string path;
    std::unique_ptr<mojo::Sound> sound;  // null when the file failed to load
    std::unique_ptr<mojo::Channel> channel;
};

// The sound registry and the sound-on switch. While the switch is off, starting and stopping do
// nothing; sounds already playing go on.
class CSoundMgr {
public:
    CSoundMgr();

    // On the first row whose name equals `soundName` exactly; an unknown name does nothing.
    void StartSoundByName(const std::string& soundName, bool loop);
    void StopSoundByName(const std::string& soundName);

    void SetSoundOn(bool on);
    bool GetSoundOn() const;

    std::vector<CSound> sounds;  // slot i holds the row with id i + 1
    bool soundOn = true;

private:
    CSound* FindByName(const std::string& soundName);
};
