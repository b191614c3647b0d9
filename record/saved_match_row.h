#pragma once

#include <QDateTime>
#include <QtGlobal>
#include <optional>
#include <string>

#include "engine/saved_match_state.h"
#include "store/saved_match.h"

namespace lajota::record {

// The store's row for the match in progress: the state's text (savedMatchText)
// and its format version, the key the match's hands are recorded under, and
// what the new-game window shows of it without reading the text: the human's
// name, the rules, the four names at the table and the scores.
store::SavedMatch savedMatchRow(const SavedMatchState& state, qint64 matchId,
                                const QDateTime& savedAt);

// The state the row holds. Nothing, with `error` saying why, when the row is of
// another format version or its text cannot be read back (readSavedMatchText).
std::optional<SavedMatchState> stateOfRow(const store::SavedMatch& row, std::string& error);

}  // namespace lajota::record
