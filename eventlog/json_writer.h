#pragma once

#include <string>
#include <string_view>

namespace lajota {

// Appends `text` to `out` as a JSON string literal, quotes included. Control
// characters are escaped; other bytes (UTF-8) pass through.
void appendJsonString(std::string& out, std::string_view text);

}  // namespace lajota
