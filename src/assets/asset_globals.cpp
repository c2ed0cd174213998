/*
 * Defines the image and sound registries, empty until the game creates them.
 */
#include "assets/asset_globals.h"

#include "assets/image_mgr.h"
#include "assets/sound_mgr.h"

std::unique_ptr<CImageMgr> ImageMgr;
std::unique_ptr<CSoundMgr> SoundMgr;
