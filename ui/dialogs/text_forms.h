#pragma once

#include <QString>
#include <string_view>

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

}  // namespace lajota
