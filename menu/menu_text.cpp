/*
 * Replaces each "${name}" in a caption with the host's text for that name, copying the text around
 * it unchanged and keeping unknown names as written.
 */
#include "menu/menu_text.h"

std::string FillPlaceholders(const std::string& text, MenuHost& host) {
    std::string out;
    std::size_t from = 0;
    for (;;) {
        const std::size_t open = text.find("${", from);
        const std::size_t close = open == std::string::npos ? open : text.find('}', open + 2);
        // An unclosed "${" ends the scan, and the rest is copied whole below.
        if (close == std::string::npos) break;
        out.append(text, from, open - from);
        const std::optional<std::string> value = host.GetText(text.substr(open + 2, close - open - 2));
        if (value)
            out += *value;
        else
            out.append(text, open, close + 1 - open);
        // Resuming after "}" means the host's text is never searched for placeholders.
        from = close + 1;
    }
    out.append(text, from, std::string::npos);
    return out;
}
