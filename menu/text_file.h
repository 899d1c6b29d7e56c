#pragma once
// Reading the small text files of the menu system (menu files and the list
// files their lists name) from the game folder. A file that is not what it
// should be (a picture renamed, a line of megabytes) is refused with an error
// naming it, before it can cost the game its memory or its frame rate.

#include <cstddef>
#include <string>
#include <vector>

// Limits of the files read: whole file, one line, one list entry, entries
// of a list. The game's own files stay far below them.
inline constexpr std::size_t kMostTextFileBytes = 4 * 1024 * 1024;
inline constexpr std::size_t kMostLineBytes = 16 * 1024;
inline constexpr std::size_t kMostListEntry = 255;
inline constexpr std::size_t kMostListEntries = 1000;

// The lines of a text file (found in any letter case), each without its line
// end (text/text.h SplitLines); a UTF-8 byte order mark at the start is
// dropped. Throws MenuFileError naming the file (and the line) when it cannot
// be read or passes the limits above.
std::vector<std::string> ReadTextLines(const std::string& name);
// The same from the text of a file read already; `name` only names it in
// errors.
std::vector<std::string> TextLines(const std::string& name, std::string text);

// The entries of a list file: its lines trimmed, blank lines at the end left
// out (a list may be empty: it shows only its face). Throws MenuFileError
// naming the file and line when an entry is empty or longer than
// kMostListEntry, or there are more than kMostListEntries.
std::vector<std::string> ReadListEntries(const std::string& name);
// The same from the text of a list file read already.
std::vector<std::string> ListEntries(const std::string& name, const std::string& text);
