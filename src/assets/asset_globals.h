#pragma once

#include <memory>

#include "assets/image_table.h"  // NumImages
#include "assets/sound_table.h"  // NumSounds

// The asset layer's share of the game module's globals: the two registries, which the game's
// start-up creates (app) and every higher layer reads.

class CImageMgr;
class CSoundMgr;

// They live until the process ends; tests may replace them.
extern std::unique_ptr<CImageMgr> ImageMgr;
extern std::unique_ptr<CSoundMgr> SoundMgr;
