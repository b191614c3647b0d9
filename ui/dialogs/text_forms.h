#pragma once

#include <QString>
#include <string_view>

#include "engine/settings_values.h"

namespace lajota {

// An engine text as the window shows it: UTF-8, with every CR LF pair and every
// lone CR turned into a line break.
QString displayText(std::string_view text);

// The rule summary of the new-game window, by setting value.
QString gameTypeText(int tipoJogo);
QString directionText(bool sentidoHorario);
QString scoringRuleText(int tipoRegra);
QString limitText(int pontosLimit);
// Empty for a start rule outside 1..3: the label keeps its text then.
QString startRuleText(int tipoInicio);
QString closingRuleText(bool fecharSoNoNatural);

// The whole rule summary of a set of rules, line by line as the new-game
// window shows it. A scoring rule other than 2 reads as rule 1; a start rule
// outside 1..3 gives an empty line.
struct RuleSummary {
    QString gameType;
    QString direction;
    QString scoring;
    QString limit;
    QString start;
    QString closing;
};
RuleSummary ruleSummary(const SettingsValues& rules);
// The same summary as one paragraph: "Duplas, Sentido horário." and then each
// rule as a sentence of its own.
QString ruleSummaryParagraph(const SettingsValues& rules);

}  // namespace lajota
