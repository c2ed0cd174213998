#include "assets/sound_mgr.h"

#include <iterator>
#include <utility>

#include "assets/asset_globals.h"

namespace {

struct SoundRow {
    const char* name;
    const char* path;
};

// In id order: the row at index i has id i + 1.
constexpr SoundRow kSoundTable[] = {
    {"ship3", "asset::sounds/beep5.wav"},
    {"ship3shoot", "asset::sounds/zap.wav"},
    {"playerExplode", "asset::sounds/playerExplode.wav"},
    {"menuClick", "asset::sounds/beep2.wav"},
    {"ship3Exp", "asset::sounds/teleport.wav"},
    {"asteroidExp", "asset::sounds/boink1.wav"},
    {"windowsExp", "asset::sounds/boink4.wav"},
};

static_assert(std::size(kSoundTable) == NumSounds, "the sound table has NumSounds rows");

}  // namespace

CSound::CSound(int rowId, std::string soundName, std::string assetPath)
    : id(rowId), name(std::move(soundName)), path(std::move(assetPath)) {
    sound = mojo::Sound::Load(path);
    channel = std::make_unique<mojo::Channel>(mojo::ChannelNone);
}

CSoundMgr::CSoundMgr() {
    sounds.reserve(NumSounds);
    for (int i = 0; i < NumSounds; ++i) {
        sounds.emplace_back(i + 1, kSoundTable[i].name, kSoundTable[i].path);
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
