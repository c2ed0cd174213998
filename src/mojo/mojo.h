#pragma once

// The platform layer in one include: application, window, canvas, images, fonts, sound and
// input, with the standard module's helpers.

#include "core/asset_path.h"
#include "core/clock.h"
#include "core/color.h"
#include "core/local_time.h"
#include "core/modules.h"
#include "core/print.h"
#include "core/program_exit.h"
#include "core/random.h"
#include "core/url.h"
#include "core/vec2.h"
#include "mojo/app/app_instance.h"
#include "mojo/app/mojo_module.h"
#include "mojo/app/window.h"
#include "mojo/audio/channel.h"
#include "mojo/audio/sound.h"
#include "mojo/graphics/blend_mode.h"
#include "mojo/graphics/canvas.h"
#include "mojo/graphics/font.h"
#include "mojo/graphics/image.h"
#include "mojo/input/keyboard.h"
#include "mojo/input/mouse.h"
