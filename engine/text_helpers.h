#pragma once

#include <string>
#include <string_view>

namespace lajota {

// Replaces every occurrence of `sought` in `text`, searching again from the start
// after each replacement. `sought` must not be empty and `replacement` must not
// contain it; an empty `sought` returns the text unchanged.
std::string Substitui(std::string text, std::string_view sought, std::string_view replacement);

// The n-th field (from 1) of a separator-delimited list. A missing leading or
// trailing separator is supplied, so "a,b" reads as ",a,b,". A field number
// outside the list gives the empty text.
std::string PegaCampo(std::string_view text, char separator, int n);

}  // namespace lajota
