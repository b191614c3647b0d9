#include "tests/support/recording_board.h"

#include <algorithm>

namespace lajota::testing {

namespace {
std::string n(int value) {
    return std::to_string(value);
}
std::string b(bool value) {
    return value ? "1" : "0";
}
}  // namespace

void RecordingBoard::clear() {
    calls.clear();
    boxes.clear();
    messages.clear();
    sounds.clear();
    plays.clear();
    hands.clear();
    matches.clear();
    redeals.clear();
    newGameCancelQuits.clear();
    pausedMs = 0;
}

bool RecordingBoard::called(const std::string& prefix) const {
    return count(prefix) > 0;
}

int RecordingBoard::count(const std::string& prefix) const {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const std::string& c) {
        return c.compare(0, prefix.size(), prefix) == 0;
    }));
}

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
void RecordingBoard::setDealCaption(std::string_view text, bool visible) {
    record("caption:" + std::string(text) + ":" + b(visible));
}
void RecordingBoard::setNewGameCommandEnabled(bool enabled) {
    record("newGameEnabled:" + b(enabled));
}
void RecordingBoard::hideHands() {
    record("hideHands");
}
void RecordingBoard::ExibeJog(int slot) {
    record("ExibeJog:" + n(slot));
}
void RecordingBoard::showComputerTile(int seat, int slot) {
    record("showComputerTile:" + n(seat) + ":" + n(slot));
}
void RecordingBoard::setHumanEnabled(bool enabled) {
    record("humanEnabled:" + b(enabled));
}
void RecordingBoard::MostraPedrasMac() {
    record("MostraPedrasMac");
}
void RecordingBoard::JuntaPedras(int seat, int slot) {
    record("JuntaPedras:" + n(seat) + ":" + n(slot));
}
void RecordingBoard::hopOut(int seat) {
    record("hopOut:" + n(seat));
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
    record("placeTableTile:" + n(p.index) + ":" + p.drawn.code());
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
void RecordingBoard::mensagem(std::string_view text, int ms) {
    messages.emplace_back(std::string(text), ms);
    record("message:" + std::string(text) + ":" + n(ms));
}
void RecordingBoard::hideMessage() {
    record("hideMessage");
}
void RecordingBoard::startBlink() {
    record("blink");
}
void RecordingBoard::showName(int seat, std::string_view name) {
    record("name:" + n(seat) + ":" + std::string(name));
}
void RecordingBoard::showScores(const std::array<int, 4>& p) {
    record("scores:" + n(p[0]) + "," + n(p[1]) + "," + n(p[2]) + "," + n(p[3]));
}
void RecordingBoard::messageBox(std::string_view text) {
    boxes.emplace_back(text);
    record("box:" + std::string(text));
}
NewGameAnswer RecordingBoard::newGameWindow(bool cancelQuits) {
    newGameCancelQuits.push_back(cancelQuits);
    record(std::string("newGameWindow:") + (cancelQuits ? "Sair" : "&Cancelar"));
    if (newGameAnswers.empty()) {
        if (closeWhenUnanswered) throw ProgramClosing{};
        return NewGameAnswer::Play;
    }
    const NewGameAnswer answer = newGameAnswers.front();
    newGameAnswers.pop_front();
    return answer;
}
void RecordingBoard::endOfMatchWindow(const MatchResult& result) {
    matches.push_back(result);
    record("endOfMatch:" + result.line);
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
void RecordingBoard::dealt() {
    record("dealt");
}
void RecordingBoard::redeal(int seat, int doubles) {
    redeals.emplace_back(seat, doubles);
    record("redeal:" + n(seat) + ":" + n(doubles));
}
void RecordingBoard::played(const PlayRecord& play) {
    plays.push_back(play);
}
void RecordingBoard::passed(int seat) {
    record("passed:" + n(seat));
}
void RecordingBoard::handEnded(const HandResult& result) {
    hands.push_back(result);
}

}  // namespace lajota::testing
