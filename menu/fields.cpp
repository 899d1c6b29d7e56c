#include "menu/fields.h"

namespace {

// Replaces every occurrence of `from` in `text` by `to`, scanning left to right
// over the original text (replacements are not scanned again).
std::string ReplaceAll(const std::string& text, const std::string& from, const std::string& to) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (true) {
        std::size_t hit = text.find(from, pos);
        if (hit == std::string::npos) break;
        out.append(text, pos, hit - pos);
        out += to;
        pos = hit + from.size();
    }
    out.append(text, pos, std::string::npos);
    return out;
}

}  // namespace

std::string PopField(std::string& text) {
    std::size_t comma = text.find(',');
    if (comma == std::string::npos) return std::string();
    std::string field = text.substr(0, comma);
    text.erase(0, comma + 1);
    return field;
}

std::string PopTextField(std::string& text) {
    std::string field = PopField(text);
    field = ReplaceAll(field, "#13", "\r\n");
    field = ReplaceAll(field, "\\n", "\r\n");
    field = ReplaceAll(field, ";", ",");
    return field;
}
