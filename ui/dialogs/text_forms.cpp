#include "ui/dialogs/text_forms.h"

#include <QCoreApplication>
#include <QStringList>

namespace lajota {

QString displayText(std::string_view text) {
    QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

QString gameTypeText(int tipoJogo) {
    return tipoJogo == 2 ? QCoreApplication::translate("RuleSummary", "Duplas")
                         : QCoreApplication::translate("RuleSummary", "Individual");
}

QString directionText(bool sentidoHorario) {
    return sentidoHorario ? QCoreApplication::translate("RuleSummary", "Sentido horário")
                          : QCoreApplication::translate("RuleSummary", "Sentido Anti-horário");
}

QString scoringRuleText(int tipoRegra) {
    if (tipoRegra == 2) {
        return QCoreApplication::translate(
            "RuleSummary",
            "Cada pinta nas peças que restaram dos adversários valerá um ponto para a dupla ou "
            "jogador que bateu");
    }
    return QCoreApplication::translate(
        "RuleSummary",
        "Batida simples vale 1 ponto, batida dupla ou carroção vale 2 pontos, batida dupla 'e' "
        "carroção vale 4 pontos.");
}

QString limitText(int pontosLimit) {
    return QCoreApplication::translate("RuleSummary", "Ganha o jogo quem primeiro fizer %1 pontos")
        .arg(pontosLimit);
}

QString startRuleText(int tipoInicio) {
    switch (tipoInicio) {
        case 1:
            return QCoreApplication::translate(
                "RuleSummary",
                "Na primeira rodada iniciará quem possuir o 6:6, depois iniciará quem for o "
                "vencedor da rodada anterior");
        case 2:
            return QCoreApplication::translate("RuleSummary", "Sempre iniciará quem possuir o 6:6");
        case 3:
            return QCoreApplication::translate(
                "RuleSummary",
                "Na primeira rodada iniciará quem possuir o 6:6, depois será feito um rodízio");
        default:
            return {};
    }
}

QString closingRuleText(bool fecharSoNoNatural) {
    return fecharSoNoNatural ? QCoreApplication::translate(
                                   "RuleSummary", "Permitir fechar o jogo somente no natural")
                             : QCoreApplication::translate("RuleSummary", "Permitir fechar o jogo");
}

RuleSummary ruleSummary(const SettingsValues& rules) {
    return {gameTypeText(rules.TipoJogo),
            directionText(rules.SentidoHorario),
            scoringRuleText(rules.TipoRegra == 2 ? 2 : 1),
            limitText(rules.PontosLimit),
            startRuleText(rules.TipoInicio),
            closingRuleText(rules.FecharSoNoNatural)};
}

QString ruleSummaryParagraph(const SettingsValues& rules) {
    const RuleSummary summary = ruleSummary(rules);
    QStringList sentences = {summary.gameType + QStringLiteral(", ") + summary.direction};
    for (const QString& rule : {summary.scoring, summary.limit, summary.start, summary.closing}) {
        if (!rule.isEmpty()) sentences << rule;
    }
    for (QString& sentence : sentences) {
        if (!sentence.endsWith(QLatin1Char('.'))) sentence += QLatin1Char('.');
    }
    return sentences.join(QLatin1Char(' '));
}

}  // namespace lajota
