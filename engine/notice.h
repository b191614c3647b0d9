#pragma once

#include <string>
#include <utility>

#include "engine/rules/hand_outcome.h"
#include "engine/rules/rule_set.h"
#include "engine/tile.h"

namespace lajota {

// What the message line tells. The engine says what happened; the words are
// made outside it (texts/notice_texts.h).
enum class NoticeKind {
    Clear,        // the line is emptied
    Passed,       // a computer seat passed
    ClickPass,    // the human has nothing to play: the pass command waits
    MustPlay,     // the opening must be this tile
    InvalidMove,  // the dropped tile fits no open end
    DragHint,     // how a tile is played
    YourTurn,     // the human is to play
};

struct Notice {
    Notice() = default;
    explicit Notice(NoticeKind kind, int seat = 0, std::string name = {}, Tile tile = {})
        : kind(kind), seat(seat), name(std::move(name)), tile(tile) {}

    NoticeKind kind = NoticeKind::Clear;
    int seat = 0;
    std::string name;  // the seat's name, for Passed
    Tile tile;         // for MustPlay
};

// What a message box tells.
enum class BoxKind {
    Redeal,            // a seat picked too many doubles: the tiles are dealt again
    CloseOnlyNatural,  // the human's tile goes to the other end
    HandEnded,         // how the hand ended and what it is worth
};

struct BoxNotice {
    static BoxNotice redeal(int seat, int doubles, const SeatNames& names) {
        BoxNotice box;
        box.kind = BoxKind::Redeal;
        box.seat = seat;
        box.doubles = doubles;
        box.names = names;
        return box;
    }
    static BoxNotice closeOnlyNatural() {
        BoxNotice box;
        box.kind = BoxKind::CloseOnlyNatural;
        return box;
    }
    static BoxNotice handEnded(const HandOutcome& outcome, const RuleSet& rules,
                               const SeatNames& names) {
        BoxNotice box;
        box.kind = BoxKind::HandEnded;
        box.outcome = outcome;
        box.rules = rules;
        box.names = names;
        return box;
    }

    BoxKind kind = BoxKind::HandEnded;
    int seat = 0;         // for Redeal
    int doubles = 0;      // for Redeal
    HandOutcome outcome;  // for HandEnded
    RuleSet rules;        // for HandEnded: pairs and scoring shape the text
    SeatNames names{};
};

}  // namespace lajota
