#pragma once
// The error a menu raises when one of its files cannot be used: the menu file
// itself, a list file it names, or a picture it shows. The message names the
// file and, where known, the line of the menu file ("menu_main.txw:7: ...").

#include <stdexcept>
#include <string>

class MenuFileError : public std::runtime_error {
public:
    // `line` is the 1-based line of `file`, or 0 when the whole file is meant.
    MenuFileError(const std::string& file, int line, const std::string& what);

    const std::string& File() const { return file_; }
    int Line() const { return line_; }

private:
    std::string file_;
    int line_;
};
