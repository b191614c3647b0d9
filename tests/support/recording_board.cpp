#include "tests/support/recording_board.h"

#include <algorithm>
#include <sstream>

#include "texts/match_texts.h"
#include "texts/notice_texts.h"
#include "ui/sound_files.h"

namespace lajota::testing {

namespace {

std::string n(int value) {
    return std::to_string(value);
}

std::string b(bool value) {
    return value ? "1" : "0";
}

// A place on the table in its shortest form: "5835", "5617.5".
std::string twips(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

std::string scoreLine(const Scores& scores) {
    return n(scores[0]) + "," + n(scores[1]) + "," + n(scores[2]) + "," + n(scores[3]);
}

bool startsWith(const std::string& line, const std::string& prefix) {
    return line.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

const char* sideLetter(Side side) {
    switch (side) {
        case Side::A:
            return "A";
        case Side::B:
            return "B";
        default:
            return "O";
    }
}

void RecordingBoard::clear() {
    calls.clear();
    sounds.clear();
    newGameCancelQuits.clear();
    endOfMatchWindows.clear();
    pausedMs = 0;
    turnMarks.clear();
    prompts.clear();
    playable = {};
    boxes.clear();
    messages.clear();
    deals.clear();
    plays.clear();
    passes.clear();
    refusals.clear();
    hands.clear();
    matches.clear();
    redeals.clear();
}

bool RecordingBoard::called(const std::string& prefix) const {
    return find(prefix) >= 0;
}

int RecordingBoard::count(const std::string& prefix) const {
    return static_cast<int>(std::count_if(
        calls.begin(), calls.end(), [&](const std::string& c) { return startsWith(c, prefix); }));
}

int RecordingBoard::find(const std::string& prefix, int from) const {
    for (int i = std::max(from, 0); i < static_cast<int>(calls.size()); ++i) {
        if (startsWith(calls[i], prefix)) return i;
    }
    return -1;
}

bool RecordingBoard::inOrder(std::initializer_list<std::string> prefixes) const {
    int at = 0;
    for (const std::string& prefix : prefixes) {
        at = find(prefix, at);
        if (at < 0) return false;
        ++at;
    }
    return true;
}

// --- Board

void RecordingBoard::createPileTile(int p) {
    record("createPile:" + n(p));
}
void RecordingBoard::showPileTile(int p) {
    record("showPile:" + n(p));
}
void RecordingBoard::setPileEnabled(bool enabled) {
    record("pileEnabled:" + b(enabled));
}
void RecordingBoard::flyPileTileToHand(int p, int seat, int slot) {
    record("pick:" + n(p) + ":" + n(seat) + ":" + n(slot));
}
void RecordingBoard::removePile() {
    record("removePile");
}
void RecordingBoard::setDealCaption(int picks, bool visible) {
    record("caption:" + (visible ? pickingCaption(picks) : std::string()) + ":" + b(visible));
}
void RecordingBoard::setNewGameCommandEnabled(bool enabled) {
    record("newGameEnabled:" + b(enabled));
}
void RecordingBoard::hideHands() {
    record("hideHands");
}
void RecordingBoard::showHumanTile(int slot, const Tile& tile) {
    record("showHumanTile:" + n(slot) + ":" + tile.code());
}
void RecordingBoard::showComputerTile(int seat, int slot) {
    record("showComputerTile:" + n(seat) + ":" + n(slot));
}
void RecordingBoard::setHumanEnabled(bool enabled) {
    record("humanEnabled:" + b(enabled));
}
void RecordingBoard::revealHands(const std::array<Hand, kSeats>&) {
    record("revealHands");
}
void RecordingBoard::slideHandTiles(int seat, int slot, const Hand&) {
    record("slideHandTiles:" + n(seat) + ":" + n(slot));
}
void RecordingBoard::hopOut(int seat, int slot) {
    record("hopOut:" + n(seat) + ":" + n(slot));
}
void RecordingBoard::hopBack(int seat) {
    record("hopBack:" + n(seat));
}
void RecordingBoard::setHopBlink(int seat, bool plainBack) {
    record("hopBlink:" + n(seat) + ":" + b(plainBack));
}
void RecordingBoard::setOpeningTile(const Tile& tile) {
    record("openingTile:" + tile.code());
}
void RecordingBoard::placeTableTile(const TablePlacement& p) {
    record("placeTableTile:" + n(p.index) + ":" + p.drawn.code() + ":" + twips(p.left) + ":" +
           twips(p.top) + ":" + b(p.vertical));
}
void RecordingBoard::prepareFlight(int seat, int slot) {
    record("prepareFlight:" + n(seat) + ":" + n(slot));
}
void RecordingBoard::flyToTable(int seat, int slot, int left, int top) {
    record("flyToTable:" + n(seat) + ":" + n(slot) + ":" + n(left) + ":" + n(top));
}
void RecordingBoard::showTableTile(int index) {
    record("showTableTile:" + n(index));
}
void RecordingBoard::clearTable() {
    record("clearTable");
}
void RecordingBoard::slideDraggedTileBack(int left, int top) {
    record("slideBack:" + n(left) + ":" + n(top));
}
void RecordingBoard::hideDraggedTile() {
    record("hideDraggedTile");
}
void RecordingBoard::setPassCommandVisible(bool visible) {
    record("passCommand:" + b(visible));
}
void RecordingBoard::showMessage(const Notice& notice, int ms) {
    record("message:" + noticeText(notice) + ":" + n(ms));
}
void RecordingBoard::hideMessage() {
    record("hideMessage");
}
void RecordingBoard::blinkMessage() {
    record("blink");
}
void RecordingBoard::showName(int seat, std::string_view name) {
    record("name:" + n(seat) + ":" + std::string(name));
}
void RecordingBoard::showScores(const Scores& scores) {
    record("scores:" + scoreLine(scores));
}
void RecordingBoard::markTurn(std::optional<int> seat) {
    turnMarks.push_back(seat);
    record("turn:" + (seat ? std::to_string(*seat) : std::string("none")));
}
void RecordingBoard::showTurnPrompt(const Notice& notice) {
    const std::string text = noticeText(notice);
    prompts.emplace_back(text);
    record("prompt:" + std::string(text));
}
void RecordingBoard::showPlayableTiles(const std::array<bool, kTilesInSet>& tiles) {
    playable = tiles;
    int count = 0;
    for (const bool one : tiles) count += one ? 1 : 0;
    record("playable:" + std::to_string(count));
}
void RecordingBoard::showBox(const BoxNotice& box) {
    record("box:" + boxText(box));
}
std::optional<NewGameChoice> RecordingBoard::newGameWindow(const SettingsValues& current,
                                                           bool cancelQuits) {
    newGameCancelQuits.push_back(cancelQuits);
    record(std::string("newGameWindow:") + (cancelQuits ? "Sair" : "&Cancelar"));
    const SettingsValues chosen = newGameSettings.value_or(current);
    if (newGameAnswers.empty()) {
        if (closeWhenUnanswered) throw ProgramClosing{};
        return NewGameChoice{NewGameAnswer::Play, chosen};
    }
    const NewGameAnswer answer = newGameAnswers.front();
    newGameAnswers.pop_front();
    return NewGameChoice{answer, chosen};
}
void RecordingBoard::endOfMatchWindow(const MatchResult& result) {
    endOfMatchWindows.push_back(result);
    record("endOfMatch:" + matchWinnerLine(result));
}
void RecordingBoard::playSound(Sound sound) {
    sounds.push_back(sound);
    record(std::string("sound:") + soundFileName(sound));
}
void RecordingBoard::pause(int ms) {
    pausedMs += ms;
    record("pause:" + n(ms));
}
void RecordingBoard::processEvents() {}
void RecordingBoard::repaint() {}

// --- TableEvents

void RecordingBoard::matchStarted(const SettingsValues&, const SeatNames& names) {
    record("event:matchStarted:" + names[0] + "," + names[1] + "," + names[2] + "," + names[3]);
}
void RecordingBoard::dealt(const DealRecord& deal) {
    deals.push_back(deal);
    record("event:dealt");
}
void RecordingBoard::redealt(int seat, int doubles) {
    redeals.emplace_back(seat, doubles);
    record("event:redealt:" + n(seat) + ":" + n(doubles));
}
void RecordingBoard::played(const PlayRecord& play) {
    plays.push_back(play);
    record("event:played:" + n(play.seat) + ":" + play.tile.code() + ":" + sideLetter(play.side));
}
void RecordingBoard::passed(const PassRecord& pass) {
    passes.push_back(pass);
    record("event:passed:" + n(pass.seat));
}
void RecordingBoard::refused(const RefusalRecord& refusal) {
    refusals.push_back(refusal);
    record("event:refused:" + n(refusal.slot) + ":" + refusal.tile.code());
}
void RecordingBoard::message(const Notice& notice, int ms) {
    const std::string text = noticeText(notice);
    messages.emplace_back(text, ms);
    record("event:message:" + std::string(text) + ":" + n(ms));
}
void RecordingBoard::prompted(const Notice& prompt) {
    toldPrompts.push_back(noticeText(prompt));
    record("event:prompted:" + toldPrompts.back());
}
void RecordingBoard::box(const BoxNotice& notice) {
    const std::string text = boxText(notice);
    boxes.emplace_back(text);
    record("event:box:" + std::string(text));
}
void RecordingBoard::scored(const Scores& scores) {
    record("event:scored:" + scoreLine(scores));
}
void RecordingBoard::handEnded(const HandEndRecord& hand) {
    const HandOutcome& outcome = hand.outcome;
    hands.push_back(outcome);
    record("event:handEnded:" + n(static_cast<int>(outcome.kind)) + ":" +
           n(outcome.seat.value_or(-1)) + ":" + n(outcome.points));
}
void RecordingBoard::matchEnded(const MatchEndRecord& match) {
    const MatchResult& result = match.result;
    matches.push_back(result);
    record("event:matchEnded:" + matchWinnerLine(result));
}

}  // namespace lajota::testing
