#include "eventlog/json_writer.h"

#include <cstdio>
#include <utility>

namespace lajota {

void appendJsonString(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                    out += escaped;
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

JsonLine::JsonLine(std::string_view event) : m_text("{"), m_empty{true} {
    text("ev", event);
}

void JsonLine::next() {
    if (!m_empty.back()) m_text += ',';
    m_empty.back() = false;
}

void JsonLine::key(std::string_view name) {
    next();
    m_text += '"';
    m_text += name;
    m_text += "\":";
}

JsonLine& JsonLine::number(std::string_view name, int value) {
    key(name);
    m_text += std::to_string(value);
    return *this;
}

JsonLine& JsonLine::flag(std::string_view name, bool value) {
    key(name);
    m_text += value ? "true" : "false";
    return *this;
}

JsonLine& JsonLine::text(std::string_view name, std::string_view value) {
    key(name);
    appendJsonString(m_text, value);
    return *this;
}

JsonLine& JsonLine::beginObject(std::string_view name) {
    key(name);
    m_text += '{';
    m_empty.push_back(true);
    return *this;
}

JsonLine& JsonLine::beginArray(std::string_view name) {
    key(name);
    m_text += '[';
    m_empty.push_back(true);
    return *this;
}

JsonLine& JsonLine::endObject() {
    m_text += '}';
    m_empty.pop_back();
    return *this;
}

JsonLine& JsonLine::number(int value) {
    next();
    m_text += std::to_string(value);
    return *this;
}

JsonLine& JsonLine::text(std::string_view value) {
    next();
    appendJsonString(m_text, value);
    return *this;
}

JsonLine& JsonLine::beginArray() {
    next();
    m_text += '[';
    m_empty.push_back(true);
    return *this;
}

JsonLine& JsonLine::endArray() {
    m_text += ']';
    m_empty.pop_back();
    return *this;
}

std::string JsonLine::finish() {
    m_text += "}\n";
    return std::move(m_text);
}

}  // namespace lajota
