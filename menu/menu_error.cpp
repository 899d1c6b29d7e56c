#include "menu/menu_error.h"

#include "text/text.h"

namespace {

// File names and texts from the files themselves are cut and escaped: a
// binary or huge name must not flood standard error or the log.
constexpr std::size_t kMostMessage = 300;

std::string Compose(const std::string& file, int line, const std::string& what) {
    std::string where = zv::ShownText(file);
    if (line > 0) where += ":" + std::to_string(line);
    return where + ": " + zv::ShownText(what, kMostMessage);
}

}  // namespace

MenuFileError::MenuFileError(const std::string& file, int line, const std::string& what)
    : std::runtime_error(Compose(file, line, what)), file_(file), line_(line) {}
