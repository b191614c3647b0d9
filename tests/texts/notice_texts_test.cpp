// The words made from the engine's notices: every kind of the message line,
// every box, and the deal's captions, as the player reads them.

#include "texts/notice_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lajota::testing {
namespace {

const SeatNames kNames{"Jogador", "Oraldo", "Lirena", "Ceniro"};

TEST(NoticeTexts, EveryKindOfTheMessageLine) {
    struct Case {
        Notice notice;
        const char* text;
    };
    const std::vector<Case> cases = {
        {Notice(NoticeKind::Clear), ""},
        {Notice(NoticeKind::Passed, 2, "Lirena"), "Lirena passou!"},
        {Notice(NoticeKind::ClickPass), "Clique em 'Passar a vez'"},
        {Notice(NoticeKind::MustPlay, 0, {}, Tile::fromCode("66")), "Você deve jogar o 6:6"},
        {Notice(NoticeKind::MustPlay, 0, {}, Tile::fromCode("50")), "Você deve jogar o 5:0"},
        {Notice(NoticeKind::InvalidMove), "Jogada inválida"},
        {Notice(NoticeKind::DragHint),
         "Clique na pedra que quer jogar e arraste para a área verde, e então solte"},
        {Notice(NoticeKind::YourTurn), "Sua vez"},
    };
    for (const Case& c : cases) EXPECT_EQ(noticeText(c.notice), c.text) << c.text;
}

TEST(NoticeTexts, EveryBox) {
    HandOutcome tie;
    tie.kind = HandEnd::ClosedTied;
    struct Case {
        BoxNotice box;
        const char* text;
    };
    const std::vector<Case> cases = {
        {BoxNotice::redeal(3, 5, kNames),
         "Ceniro pegou 5 buchas\r\n\r\nSerá feita uma nova distribuição"},
        {BoxNotice::closeOnlyNatural(), "Você só pode fechar o jogo no natural"},
        {BoxNotice::handEnded(tie, RuleSet{}, kNames), "Houve empate na contegem de pontos"},
    };
    for (const Case& c : cases) EXPECT_EQ(boxText(c.box), c.text) << c.text;
}

TEST(NoticeTexts, DealCaptionCountsTheNextPick) {
    EXPECT_EQ(pickingCaption(0), "Escolha as suas peças");
    EXPECT_EQ(pickingCaption(1), "Escolha a sua 2ª peça");
    EXPECT_EQ(pickingCaption(6), "Escolha a sua 7ª peça");
}

}  // namespace
}  // namespace lajota::testing
