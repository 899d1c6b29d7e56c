#include "menu/text_file.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

#include "menu/menu_error.h"
#include "text/file_lookup.h"
#include "text/text.h"

std::vector<std::string> ReadTextLines(const std::string& name) {
    std::optional<std::string> found = zv::FindFileIgnoringCase(name);
    if (!found) throw MenuFileError(name, 0, "file not found");
    std::error_code ec;
    if (!std::filesystem::is_regular_file(*found, ec)) throw MenuFileError(name, 0, "not a file");
    std::ifstream in(*found, std::ios::binary);
    if (!in) throw MenuFileError(name, 0, "cannot open file");
    std::ostringstream whole;
    whole << in.rdbuf();
    std::string text = whole.str();
    // Editors may put a UTF-8 byte order mark in front; it is not text.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    return zv::SplitLines(text);
}
