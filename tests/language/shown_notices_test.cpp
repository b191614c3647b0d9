// In Portuguese the window says exactly what the event log writes: its
// templates and the log's texts (texts/) never drift apart.

#include "ui/language/shown_notices.h"

#include <gtest/gtest.h>

#include <vector>

#include "texts/match_texts.h"
#include "texts/notice_texts.h"
#include "texts/outcome_texts.h"
#include "ui/dialogs/text_forms.h"

namespace lajota {
namespace {

// Names as players type them, with marks that templates must leave alone.
const std::vector<SeatNames> kNameSets = {
    {"Ana", "Oraldo", "Lirena", "Ceniro"},
    {"José %1", "Zé & Cia", "<b>Bia</b>", "100%"},
    {"", "a", "Ünïcödé", "O'Neil"},
};

std::string shown(const QString& text) {
    return text.toStdString();
}

std::string logged(const std::string& text) {
    return displayText(text).toStdString();
}

TEST(ShownNotices, EveryMessageLineNoticeMatchesTheLog) {
    for (const SeatNames& names : kNameSets) {
        for (int seat = 0; seat < kSeats; ++seat) {
            for (const NoticeKind kind :
                 {NoticeKind::Clear, NoticeKind::Passed, NoticeKind::ClickPass,
                  NoticeKind::MustPlay, NoticeKind::InvalidMove, NoticeKind::DragHint,
                  NoticeKind::YourTurn}) {
                for (const Tile tile : {Tile('6', '6'), Tile('0', '3'), Tile('5', '1')}) {
                    const Notice notice(kind, seat, names[static_cast<std::size_t>(seat)], tile);
                    EXPECT_EQ(shown(shownNotice(notice)), logged(noticeText(notice)))
                        << static_cast<int>(kind) << ' ' << notice.name;
                }
            }
        }
    }
}

TEST(ShownNotices, EveryBoxMatchesTheLog) {
    for (const SeatNames& names : kNameSets) {
        EXPECT_EQ(shown(shownBox(BoxNotice::closeOnlyNatural())),
                  logged(boxText(BoxNotice::closeOnlyNatural())));
        for (int seat = 0; seat < kSeats; ++seat) {
            for (const int doubles : {5, 6, 7}) {
                const BoxNotice box = BoxNotice::redeal(seat, doubles, names);
                EXPECT_EQ(shown(shownBox(box)), logged(boxText(box))) << seat << ' ' << doubles;
            }
        }
        for (const HandEnd kind : {HandEnd::Simples, HandEnd::Carrocao, HandEnd::LaELo,
                                   HandEnd::Cruzada, HandEnd::ClosedWon, HandEnd::ClosedTied}) {
            for (const bool pairs : {false, true}) {
                for (const int scoring : {1, 2}) {
                    for (const std::optional<int> seat :
                         {std::optional<int>(), std::optional<int>(0), std::optional<int>(1),
                          std::optional<int>(2), std::optional<int>(3)}) {
                        HandOutcome outcome;
                        outcome.kind = kind;
                        outcome.seat = seat;
                        outcome.points = scoring == 2 ? 37 : 4;
                        RuleSet rules;
                        rules.pairs = pairs;
                        rules.scoring = scoring;
                        const BoxNotice box = BoxNotice::handEnded(outcome, rules, names);
                        EXPECT_EQ(shown(shownBox(box)), logged(boxText(box)))
                            << static_cast<int>(kind) << " pairs " << pairs << " scoring "
                            << scoring << " seat " << seat.value_or(-1);
                    }
                }
            }
        }
    }
}

TEST(ShownNotices, CaptionsPairsAndWinnersMatchTheLog) {
    for (int picks = 0; picks < 7; ++picks)
        EXPECT_EQ(shown(shownPickingCaption(picks)), pickingCaption(picks)) << picks;
    for (const SeatNames& names : kNameSets) {
        for (int seat = 0; seat < kSeats; ++seat) {
            EXPECT_EQ(shown(shownPairName(names, seat)), pairName(names, seat));
            for (const bool pairs : {false, true}) {
                MatchResult result;
                result.winner = seat;
                result.points = 12;
                result.pairs = pairs;
                result.names = names;
                EXPECT_EQ(shown(shownWinnerLine(result)), matchWinnerLine(result));
            }
        }
    }
}

}  // namespace
}  // namespace lajota
