#include "texts/notice_texts.h"

#include "texts/outcome_texts.h"

namespace lajota {

std::string passedText(std::string_view name) {
    return std::string(name) + " passou!";
}

std::string clickPassText() {
    return "Clique em 'Passar a vez'";
}

std::string mustPlayText(const Tile& tile) {
    return std::string("Você deve jogar o ") + tile.firstDigit() + ":" + tile.secondDigit();
}

std::string invalidMoveText() {
    return "Jogada inválida";
}

std::string dragHintText() {
    return "Clique na pedra que quer jogar e arraste para a área verde, e então solte";
}

std::string yourTurnText() {
    return "Sua vez";
}

std::string noticeText(const Notice& notice) {
    switch (notice.kind) {
        case NoticeKind::Clear:
            return {};
        case NoticeKind::Passed:
            return passedText(notice.name);
        case NoticeKind::ClickPass:
            return clickPassText();
        case NoticeKind::MustPlay:
            return mustPlayText(notice.tile);
        case NoticeKind::InvalidMove:
            return invalidMoveText();
        case NoticeKind::DragHint:
            return dragHintText();
        case NoticeKind::YourTurn:
            return yourTurnText();
    }
    return {};
}

std::string redealText(std::string_view name, int doubles) {
    return std::string(name) + " pegou " + std::to_string(doubles) +
           " buchas\r\n\r\nSerá feita uma nova distribuição";
}

std::string closeOnlyNaturalText() {
    return "Você só pode fechar o jogo no natural";
}

std::string boxText(const BoxNotice& box) {
    switch (box.kind) {
        case BoxKind::Redeal:
            return redealText(box.names[box.seat], box.doubles);
        case BoxKind::CloseOnlyNatural:
            return closeOnlyNaturalText();
        case BoxKind::HandEnded:
            return outcomeMessage(box.outcome, box.rules, box.names);
    }
    return {};
}

std::string pickingCaption(int picks) {
    if (picks == 0) return "Escolha as suas peças";
    return "Escolha a sua " + std::to_string(picks + 1) + "ª peça";
}

}  // namespace lajota
