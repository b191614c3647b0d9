#pragma once

#include <string>
#include <string_view>

namespace lajota {

// Conversions between the stored texts of the settings and their values.
// "Blanks" below are spaces and tabs.

// The logical reading of the rule switches (the old ValorLogico): the text, trimmed of blanks and
// lower-cased, is true exactly when it is "true", "verdadeiro" or "1".
bool textToLogical(std::string_view text);

// The general text-to-boolean conversion: "true"/"false" in any case, or a
// number (0 is false, any other number true), blanks around allowed. Any other
// text, the empty text included, gives false (the setting is off).
bool textToBoolean(std::string_view text);

// The leading decimal number of the text, rounded to the nearest integer (ties
// to even, as the classic integer conversion does). Leading blanks are skipped,
// then an optional sign, digits and an optional '.' fraction are read; reading
// stops at the first other character. No number at all gives 0. Results beyond
// the range of int saturate. Examples: "12abc" 12, "abc" 0, " 7" 7, "2.6" 3.
int leadingInteger(std::string_view text);

// Whether the text is a whole integer: blanks around allowed, an optional sign,
// at least one digit and nothing else.
bool isNumberText(std::string_view text);

// Whether the text is one that textToLogical or textToBoolean reads as the
// setting meant, not an unknown word read as false: for the logical reading
// "true", "verdadeiro", "1", "false", "falso" or "0"; for the boolean one
// "true", "false" or a number. Any case, blanks around allowed.
bool isLogicalText(std::string_view text);
bool isBooleanText(std::string_view text);

// The stored text forms: "True"/"False", and decimal numbers without spaces.
std::string booleanText(bool value);
std::string integerText(int value);

}  // namespace lajota
