#include "menu/text_file.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "menu/menu_error.h"

namespace fs = std::filesystem;

namespace {

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

std::optional<std::string> FindFileIgnoringCase(const std::string& name) {
    if (name.empty()) return std::nullopt;
    std::error_code ec;
    if (fs::is_regular_file(name, ec)) return name;
    fs::path path(name);
    fs::path folder = path.parent_path();
    std::string wanted = path.filename().string();
    fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec);
    if (ec) return std::nullopt;
    for (const auto& entry : it) {
        std::string found = entry.path().filename().string();
        if (SameIgnoringCase(found, wanted) && entry.is_regular_file(ec))
            return (folder / found).string();
    }
    return std::nullopt;
}

std::vector<std::string> ReadTextLines(const std::string& name) {
    std::optional<std::string> found = FindFileIgnoringCase(name);
    if (!found) throw MenuFileError(name, 0, "file not found");
    std::ifstream in(*found, std::ios::binary);
    if (!in) throw MenuFileError(name, 0, "cannot open file");
    std::ostringstream whole;
    whole << in.rdbuf();
    std::string text = whole.str();
    // Editors may put a UTF-8 byte order mark in front; it is not text.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);

    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        std::size_t cut = end;
        if (cut > start && text[cut - 1] == '\r') --cut;
        lines.push_back(text.substr(start, cut - start));
        start = end + 1;
    }
    return lines;
}
