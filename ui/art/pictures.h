#pragma once

// The game's pictures, drawn in code with QPainter at their fixed sizes in
// logical pixels, rendered at the given device pixel ratio so they stay crisp
// on high-density screens: one header for the whole set.
#include "ui/art/colours.h"
#include "ui/art/cursor_and_icon.h"
#include "ui/art/dialog_backgrounds.h"
#include "ui/art/picture_cache.h"
#include "ui/art/splash_title.h"
#include "ui/art/table_background.h"
#include "ui/art/tile_pictures.h"
