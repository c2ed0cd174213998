/*
 * Builds one CSound per row of the sound table, each loading its file and owning its own channel,
 * then starts or stops them by name while the sound-on switch is on. Every lookup scans the rows
 * in table order, so the first row with a given name is the one played.
 */
#include "assets/sound_mgr.h"

#include <utility>

#include "assets/asset_globals.h"
#include "assets/sound_table.h"

CSound::CSound(int rowId, std::string soundName, std::string assetPath)
    : id(rowId), name(std::move(soundName)), path(std::move(assetPath)) {
    sound = mojo::Sound::Load(path);
    channel = std::make_unique<mojo::Channel>(mojo::ChannelNone);
}

CSoundMgr::CSoundMgr() {
    sounds.reserve(NumSounds);
    for (int i = 0; i < NumSounds; ++i) {
        // Passing i + 1 keeps the table's rule that index i has id i + 1. The reserve above lets
        // every row be built in place without the vector growing.
        sounds.emplace_back(i + 1, SoundTable[i].name, SoundTable[i].path);
    }
}

CSound* CSoundMgr::FindByName(const std::string& soundName) {
    for (CSound& row : sounds) {
        if (row.name == soundName) return &row;
    }
    return nullptr;
}

void CSoundMgr::StartSoundByName(const std::string& soundName, bool loop) {
    if (!soundOn) return;
    if (CSound* row = FindByName(soundName)) {
        row->channel->PlaySound(row->sound.get(), loop);
    }
}

void CSoundMgr::StopSoundByName(const std::string& soundName) {
    if (!soundOn) return;
    if (CSound* row = FindByName(soundName)) {
        row->channel->StopPlayback();
    }
}

void CSoundMgr::SetSoundOn(bool on) {
    soundOn = on;
}

bool CSoundMgr::GetSoundOn() const {
    return soundOn;
}
