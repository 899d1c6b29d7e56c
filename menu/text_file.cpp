/*
 * Turns a menu or list file, found by a case-insensitive lookup, into lines. Its whole size is
 * checked against kMostTextFileBytes and each line against kMostLineBytes, and a failure throws
 * MenuFileError naming the file and line. List files go on through EntriesOf, which trims the
 * lines and checks the entries. The reading path and the already-read path both pass through
 * TextLines, so the limits hold whichever way the text arrives.
 */
#include "menu/text_file.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>

#include "menu/menu_error.h"
#include "text/file_lookup.h"
#include "text/text.h"

std::vector<std::string> ReadTextLines(const std::string& name) {
    std::optional<std::string> found = zv::FindFileIgnoringCase(name);
    if (!found) throw MenuFileError(name, 0, "file not found");
    std::error_code ec;
    if (!std::filesystem::is_regular_file(*found, ec)) throw MenuFileError(name, 0, "not a file");
    const std::uintmax_t size = std::filesystem::file_size(*found, ec);
    // The size is checked before the file is opened, so an oversized file is refused without being
    // read.
    if (!ec && size > kMostTextFileBytes)
        throw MenuFileError(name, 0, "the file has " + std::to_string(size) + " bytes, more than " +
                                         std::to_string(kMostTextFileBytes) + " (is it a text file?)");
    std::ifstream in(*found, std::ios::binary);
    if (!in) throw MenuFileError(name, 0, "cannot open file");
    std::string text(static_cast<std::size_t>(ec ? 0 : size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file that yields fewer bytes than its reported size keeps only the bytes actually read.
    text.resize(static_cast<std::size_t>(in.gcount()));
    return TextLines(name, std::move(text));
}

std::vector<std::string> TextLines(const std::string& name, std::string text) {
    // Checked again here for text handed in directly through TextLines or ListEntries.
    if (text.size() > kMostTextFileBytes)
        throw MenuFileError(name, 0, "the text has " + std::to_string(text.size()) + " bytes, more than " +
                                         std::to_string(kMostTextFileBytes) + " (is it a text file?)");
    // Editors may put a UTF-8 byte order mark in front; it is not text.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    std::vector<std::string> lines = zv::SplitLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].size() > kMostLineBytes)
            throw MenuFileError(name, static_cast<int>(i + 1),
                                "the line has " + std::to_string(lines[i].size()) +
                                    " characters, more than " + std::to_string(kMostLineBytes));
    return lines;
}

namespace {

// The entries among the lines of a list file.
std::vector<std::string> EntriesOf(const std::string& name, std::vector<std::string> entries) {
    for (std::string& entry : entries) entry = zv::TrimText(entry);
    // Blank lines at the end are left over from editing, not entries to choose.
    while (!entries.empty() && entries.back().empty()) entries.pop_back();
    // Only trailing blanks were removed, so entry k is still line k of the file. The reported
    // line, kMostListEntries + 1, is the first one over the limit.
    if (entries.size() > kMostListEntries)
        throw MenuFileError(name, static_cast<int>(kMostListEntries + 1),
                            "more than " + std::to_string(kMostListEntries) + " entries");
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // A blank line between entries is refused, unlike blank lines at the end.
        if (entries[i].empty()) throw MenuFileError(name, static_cast<int>(i + 1), "the entry is empty");
        if (entries[i].size() > kMostListEntry)
            throw MenuFileError(name, static_cast<int>(i + 1),
                                "the entry \"" + zv::ShownText(entries[i]) + "\" is longer than " +
                                    std::to_string(kMostListEntry) + " characters");
    }
    return entries;
}

}  // namespace

std::vector<std::string> ReadListEntries(const std::string& name) {
    return EntriesOf(name, ReadTextLines(name));
}

std::vector<std::string> ListEntries(const std::string& name, const std::string& text) {
    return EntriesOf(name, TextLines(name, text));
}
