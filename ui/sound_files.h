#pragma once

#include "engine/board.h"

namespace lajota {

// The file name of a sound effect ("clic1.wav" ...), found among the data files.
const char* soundFileName(Sound sound);

}  // namespace lajota
