#include "engine/text_helpers.h"

#include "engine/tile.h"

namespace lajota {

std::string Substitui(std::string text, std::string_view sought, std::string_view replacement) {
    if (sought.empty()) return text;
    for (auto at = text.find(sought); at != std::string::npos; at = text.find(sought)) {
        text.replace(at, sought.size(), replacement);
    }
    return text;
}

std::string PegaCampo(std::string_view text, char separator, int n) {
    std::string list;
    list.reserve(text.size() + 2);
    if (text.empty() || text.front() != separator) list.push_back(separator);
    list.append(text);
    if (list.size() < 2 || list.back() != separator) list.push_back(separator);
    if (n < 1) return {};
    std::size_t start = 0;
    for (int field = 1; field < n; ++field) {
        start = list.find(separator, start + 1);
        if (start == std::string::npos) return {};
    }
    const auto end = list.find(separator, start + 1);
    if (end == std::string::npos) return {};
    return list.substr(start + 1, end - start - 1);
}

bool Bucha(std::string_view code) {
    const auto first = code.find_first_not_of(' ');
    if (first == std::string_view::npos) return false;
    const auto last = code.find_last_not_of(' ');
    return code[first] == code[last];
}

}  // namespace lajota
