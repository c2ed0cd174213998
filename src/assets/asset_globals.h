#pragma once

#include <memory>

// The asset layer's share of the game module's globals: the registries' table sizes and the two
// registries, which the game's start-up creates (app) and every higher layer reads.

class CImageMgr;
class CSoundMgr;

constexpr int NumImages = 22;  // rows of the image table
constexpr int NumSounds = 7;   // rows of the sound table

// They live until the process ends; tests may replace them.
extern std::unique_ptr<CImageMgr> ImageMgr;
extern std::unique_ptr<CSoundMgr> SoundMgr;
