#pragma once

#include <QString>

#include "engine/notice.h"
#include "engine/rules/match_outcome.h"

namespace lajota {

// The window's words for what the engine tells, in the language in force: one
// translatable template per kind of notice, the names and numbers put in as
// they are. In Portuguese each equals the text the event log writes
// (texts/), with its line breaks as the window shows them ("\n").
QString shownNotice(const Notice& notice);
QString shownBox(const BoxNotice& box);
// The deal's caption after the human's `picks` picks.
QString shownPickingCaption(int picks);
// "Ana e Lirena": the names of the seat's pair.
QString shownPairName(const SeatNames& names, int seat);
// The end-of-match window's winner line.
QString shownWinnerLine(const MatchResult& result);

}  // namespace lajota
