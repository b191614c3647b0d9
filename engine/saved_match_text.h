#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/saved_match_state.h"

namespace lajota {

// The version of the saved-match text that savedMatchText writes. A later
// program that changes the text raises it; this one reads only its own.
inline constexpr int kSavedMatchFormatVersion = 1;

// The state as text: a heading, the format version, then one "key values"
// line per part of the state, in a fixed order, ending with "end". Names are
// quoted with their quotes, backslashes and control characters escaped; tiles
// are written as their codes, "--" for none.
std::string savedMatchText(const SavedMatchState& state);

// Reads a text savedMatchText wrote. Anything else gives nothing, with `error`
// saying what is wrong: a text that is cut off or malformed, from another
// format version, or describing a table that could not have been played
// (savedMatchProblem).
std::optional<SavedMatchState> readSavedMatchText(std::string_view text, std::string& error);

}  // namespace lajota
