#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/saved_match_state.h"

namespace lajota {

// The latest version of the saved-match text. A later program that changes
// the text raises it; this one reads versions 1 and 2.
inline constexpr int kSavedMatchFormatVersion = 2;

// The state as text: a heading, the format version, then one "key values"
// line per part of the state, in a fixed order, ending with "end". Names are
// quoted with their quotes, backslashes and control characters escaped; tiles
// are written as their codes, "--" for none. A state of version 2 is written
// as the start of its deal and one line per action since; one of version 1 as
// the whole table.
std::string savedMatchText(const SavedMatchState& state);

// Reads a text savedMatchText wrote. Anything else gives nothing, with `error`
// saying what is wrong: a text that is cut off or malformed, from an unknown
// format version, describing a table that could not have been played
// (savedMatchProblem), or, in version 2, with values out of the settings'
// ranges or actions the replay cannot take (replaySavedMatch).
std::optional<SavedMatchState> readSavedMatchText(std::string_view text, std::string& error);

}  // namespace lajota
