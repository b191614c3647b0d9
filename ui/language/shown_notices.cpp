#include "ui/language/shown_notices.h"

#include <QCoreApplication>

namespace lajota {

namespace {

QString words(const char* source) {
    return QCoreApplication::translate("Notices", source);
}

QString name(const std::string& text) {
    return QString::fromStdString(text);
}

QString goingOutKind(HandEnd kind) {
    switch (kind) {
        case HandEnd::Carrocao:
            return words(QT_TRANSLATE_NOOP("Notices", "Batida Carroção"));
        case HandEnd::LaELo:
            return words(QT_TRANSLATE_NOOP("Notices", "Batida Lá e Lô"));
        case HandEnd::Cruzada:
            return words(QT_TRANSLATE_NOOP("Notices", "Batida Cruzada"));
        default:
            return words(QT_TRANSLATE_NOOP("Notices", "Batida Simples"));
    }
}

QString handEnded(const HandOutcome& outcome, const RuleSet& rules, const SeatNames& names) {
    if (outcome.kind == HandEnd::ClosedTied || !outcome.seat)
        return words(QT_TRANSLATE_NOOP("Notices", "Houve empate na contegem de pontos"));
    const int seat = *outcome.seat;
    const QString points = QString::number(outcome.points);
    const QString player = name(names[static_cast<std::size_t>(seat)]);
    if (outcome.kind == HandEnd::ClosedWon) {
        if (rules.pairs) {
            return words(QT_TRANSLATE_NOOP("Notices",
                                           "A dupla '%1' ganhou esta mão na contagem de pontos\n\n"
                                           "A dupla ganhará %2 pontos"))
                .arg(shownPairName(names, seat), points);
        }
        if (rules.scoring == 2) {
            return words(QT_TRANSLATE_NOOP("Notices",
                                           "%1 ganhou esta mão na contagem de pontos\n\n"
                                           "Vai ganhar %2 pontos"))
                .arg(player, points);
        }
        return words(QT_TRANSLATE_NOOP("Notices",
                                       "%1 ganhou esta mão na contagem de pontos\n\n"
                                       "Vai ganhar 1(um) ponto"))
            .arg(player);
    }
    if (rules.scoring == 1 && outcome.kind != HandEnd::Simples) {
        if (rules.pairs) {
            return words(QT_TRANSLATE_NOOP("Notices",
                                           "%1 bateu.  (%2)\n\nA dupla '%3'  vai ganhar %4 pts"))
                .arg(player, goingOutKind(outcome.kind), shownPairName(names, seat), points);
        }
        return words(QT_TRANSLATE_NOOP("Notices", "%1 bateu.\n\n%2   |   vai ganhar %3 pts"))
            .arg(player, goingOutKind(outcome.kind), points);
    }
    if (rules.pairs) {
        return words(QT_TRANSLATE_NOOP("Notices", "%1 bateu.\n\nA dupla '%2'  vai ganhar %3 pts"))
            .arg(player, shownPairName(names, seat), points);
    }
    return words(QT_TRANSLATE_NOOP("Notices", "%1 bateu.\n\nVai ganhar %2 pts"))
        .arg(player, points);
}

}  // namespace

QString shownNotice(const Notice& notice) {
    switch (notice.kind) {
        case NoticeKind::Clear:
            return {};
        case NoticeKind::Passed:
            return words(QT_TRANSLATE_NOOP("Notices", "%1 passou!")).arg(name(notice.name));
        case NoticeKind::ClickPass:
            return words(QT_TRANSLATE_NOOP("Notices", "Clique em 'Passar a vez'"));
        case NoticeKind::MustPlay:
            return words(QT_TRANSLATE_NOOP("Notices", "Você deve jogar o %1:%2"))
                .arg(QChar::fromLatin1(notice.tile.firstDigit()),
                     QChar::fromLatin1(notice.tile.secondDigit()));
        case NoticeKind::InvalidMove:
            return words(QT_TRANSLATE_NOOP("Notices", "Jogada inválida"));
        case NoticeKind::DragHint:
            return words(QT_TRANSLATE_NOOP(
                "Notices",
                "Clique na pedra que quer jogar e arraste para a área verde, e então solte"));
        case NoticeKind::YourTurn:
            return words(QT_TRANSLATE_NOOP("Notices", "Sua vez"));
    }
    return {};
}

QString shownBox(const BoxNotice& box) {
    switch (box.kind) {
        case BoxKind::Redeal:
            return words(QT_TRANSLATE_NOOP(
                             "Notices", "%1 pegou %2 buchas\n\nSerá feita uma nova distribuição"))
                .arg(name(box.names[static_cast<std::size_t>(box.seat)]),
                     QString::number(box.doubles));
        case BoxKind::CloseOnlyNatural:
            return words(QT_TRANSLATE_NOOP("Notices", "Você só pode fechar o jogo no natural"));
        case BoxKind::HandEnded:
            return handEnded(box.outcome, box.rules, box.names);
    }
    return {};
}

QString shownPickingCaption(int picks) {
    if (picks == 0) return words(QT_TRANSLATE_NOOP("Notices", "Escolha as suas peças"));
    return words(QT_TRANSLATE_NOOP("Notices", "Escolha a sua %1ª peça")).arg(picks + 1);
}

QString shownPairName(const SeatNames& names, int seat) {
    const auto first = static_cast<std::size_t>(seat % 2);
    return words(QT_TRANSLATE_NOOP("Notices", "%1 e %2"))
        .arg(name(names[first]), name(names[first + 2]));
}

QString shownWinnerLine(const MatchResult& result) {
    const QString points = QString::number(result.points);
    if (result.pairs) {
        return words(QT_TRANSLATE_NOOP("Notices", "Vitória de %1 com %2 pts"))
            .arg(shownPairName(result.names, result.winner), points);
    }
    return words(QT_TRANSLATE_NOOP("Notices", "O vencedor foi %1 com %2 pts"))
        .arg(name(result.names[static_cast<std::size_t>(result.winner)]), points);
}

}  // namespace lajota
