#include "menu/menu_error.h"

namespace {

std::string Compose(const std::string& file, int line, const std::string& what) {
    std::string where = file;
    if (line > 0) where += ":" + std::to_string(line);
    return where + ": " + what;
}

}  // namespace

MenuFileError::MenuFileError(const std::string& file, int line, const std::string& what)
    : std::runtime_error(Compose(file, line, what)), file_(file), line_(line) {}
