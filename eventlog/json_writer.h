#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lajota {

// Appends `text` to `out` as a JSON string literal, quotes included. Control
// characters are escaped; other bytes (UTF-8) pass through.
void appendJsonString(std::string& out, std::string_view text);

// One line of the event log: a JSON object that starts with its event's kind
// ({"ev":"play",...}), its members written in order, commas and closing
// brackets put in by the line itself. Keys are plain ASCII words and are not
// escaped.
class JsonLine {
public:
    explicit JsonLine(std::string_view event);

    // A member of the object (or nested object) open now.
    JsonLine& number(std::string_view key, int value);
    JsonLine& flag(std::string_view key, bool value);
    JsonLine& text(std::string_view key, std::string_view value);
    // An array of numbers.
    template <class Numbers>
    JsonLine& numbers(std::string_view key, const Numbers& values) {
        beginArray(key);
        for (const int value : values) number(value);
        return endArray();
    }

    // A nested object or array member; closed by the matching end.
    JsonLine& beginObject(std::string_view key);
    JsonLine& beginArray(std::string_view key);
    JsonLine& endObject();
    // Elements of the array open now: values, or arrays in it.
    JsonLine& number(int value);
    JsonLine& text(std::string_view value);
    JsonLine& beginArray();
    JsonLine& endArray();

    // The whole line with its newline: the outer object is closed (every
    // nested one must have been).
    std::string finish();

private:
    // Puts the comma before a member or element that is not its container's first.
    void next();
    void key(std::string_view name);

    std::string m_text;
    // Per open container, whether it holds nothing yet.
    std::vector<bool> m_empty;
};

}  // namespace lajota
