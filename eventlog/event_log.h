#pragma once

#include <ostream>
#include <string>

#include "engine/table_events.h"
#include "eventlog/json_writer.h"

namespace lajota {

// The JSON event log of a game: every event the table tells is written to
// `out` as one JSON object a line, each line flushed as it happens. The
// simulator and the window listen with it, so both logs read the same.
class EventLog final : public TableEvents {
public:
    explicit EventLog(std::ostream& out) : m_out(out) {}

    void matchStarted(const SettingsValues& settings, const SeatNames& names) override;
    void dealt(const DealRecord& deal) override;
    void redealt(int seat, int doubles) override;
    void played(const PlayRecord& play) override;
    void passed(const PassRecord& pass) override;
    // The human took back his last move: the lines after it are of the table
    // he returned to.
    void tookBack(const TakeBackRecord& record) override;
    void message(const Notice& notice, int ms) override;
    void prompted(const Notice& prompt) override;
    void box(const BoxNotice& box) override;
    void scored(const Scores& scores) override;
    void handEnded(const HandEndRecord& hand) override;
    void matchEnded(const MatchEndRecord& match) override;
    // A restored match's first line: its settings, names, scores, hands, table
    // and whose turn it is.
    void restored(const SavedMatchState& state) override;

private:
    void write(JsonLine& line);

    std::ostream& m_out;
    int m_match = 0;
    int m_hand = 0;
};

// The log's name of a way a hand ends: "simples", "closed_won", ...
const char* handEndKey(HandEnd kind);

}  // namespace lajota
