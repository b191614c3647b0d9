#include "record/saved_match_row.h"

#include <string_view>

#include "engine/saved_match_text.h"
#include "record/store_values.h"

namespace lajota::record {

store::SavedMatch savedMatchRow(const SavedMatchState& state, qint64 matchId,
                                const QDateTime& savedAt) {
    store::SavedMatch row;
    row.formatVersion = state.version;
    row.savedAt = savedAt;
    row.matchId = matchId;
    row.humanName = QString::fromStdString(state.table.names[kHuman]);
    row.rules = matchRulesOf(state.settings);
    row.seatNames = seatNamesOf(state.table.names);
    for (int seat = 0; seat < kSeats; ++seat) {
        row.scores[static_cast<std::size_t>(seat)] = state.table.scores[seat];
    }
    const std::string text = savedMatchText(state);
    row.state = QByteArray(text.data(), static_cast<qsizetype>(text.size()));
    return row;
}

std::optional<SavedMatchState> stateOfRow(const store::SavedMatch& row, std::string& error) {
    if (row.formatVersion < 1 || row.formatVersion > kSavedMatchFormatVersion) {
        error = "the saved match is of format version " + std::to_string(row.formatVersion) +
                "; this program reads versions 1 to " + std::to_string(kSavedMatchFormatVersion);
        return std::nullopt;
    }
    return readSavedMatchText(
        std::string_view(row.state.constData(), static_cast<std::size_t>(row.state.size())), error);
}

}  // namespace lajota::record
