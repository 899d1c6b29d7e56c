/*
 * Reads a bridge's ".uci" file into a UciConfig line by line and stops at the first bad line with
 * an error that names the file and the line. It also finds the engine program, either against the
 * file's folder or on PATH and two games folders. Any candidate that is this very executable is
 * refused.
 */
#include "engines/uci_bridge/uci_config.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

#include "engines/uci_bridge/uci_engine.h"
#include "text/text.h"

namespace zv::engines {
namespace {

// A regular file we may run that is not this very program.
bool RunnableOther(const std::string& path) {
  // stat follows links, so a symbolic or hard link to this program has the same device and inode
  // and is refused. When /proc/self/exe cannot be read, the file is taken.
  struct stat file {}, self {};
  if (stat(path.c_str(), &file) != 0 || !S_ISREG(file.st_mode) || access(path.c_str(), X_OK) != 0)
    return false;
  return stat("/proc/self/exe", &self) != 0 || file.st_dev != self.st_dev || file.st_ino != self.st_ino;
}

}  // namespace

// "/opt/e/stockfish" gives "/opt/e/stockfish.uci".
std::string UciConfigPath(const std::string& programPath) { return programPath + ".uci"; }

std::string ReadUciConfig(const std::string& path, UciConfig& config) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "cannot read the engine file \"" + path + "\"";
  // The whole file is read at once and split into lines below.
  const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  int number = 0;
  for (const std::string& line : SplitLines(content)) {
    // Comment and blank lines are counted too, so the line in a message is the line in the file.
    ++number;
    const std::string text = TrimText(line);
    if (text.empty() || text[0] == '#') continue;
    const size_t equals = text.find('=');
    const std::string key = TrimText(text.substr(0, equals));
    const std::string value = equals == std::string::npos ? "" : TrimText(text.substr(equals + 1));
    const std::string where = "\"" + path + "\" line " + NumText(number);
    // A line without "=" or with an empty value ends the reading with an error.
    if (equals == std::string::npos || value.empty()) return where + ": expected name=value, not \"" + text + "\"";
    if (key == "name") {
      config.name = value;
    } else if (key == "command") {
      // Split at whitespace: arguments cannot contain spaces.
      config.command = UciWords(value);
    } else if (key == "option") {
      // Split at the last "=", so "Threads=1" gives Threads and 1, and a name may itself contain
      // "=". An empty name is refused.
      const size_t split = value.rfind('=');
      if (split == std::string::npos || split == 0) return where + ": expected option=NAME=VALUE";
      config.options.emplace_back(TrimText(value.substr(0, split)), TrimText(value.substr(split + 1)));
    } else if (key == "wait") {
      config.waitSeconds = NumberAtStart(value);
      // The negated test also refuses a value that is not a number.
      if (!(config.waitSeconds > 0)) return where + ": wait must be a number of seconds above 0";
    } else {
      return where + ": unknown entry \"" + key + "\" (name, command, option or wait)";
    }
  }
  if (config.command.empty()) return "\"" + path + "\" names no command";
  // Without a name line, the command's first word is shown.
  if (config.name.empty()) config.name = config.command[0];
  return "";
}

std::string FindUciProgram(const std::string& program, const std::string& folder, std::string& error) {
  if (program.find('/') != std::string::npos) {
    // Absolute paths stay as they are; "bin/sf" in the folder "/opt/e" gives "/opt/e/bin/sf".
    const std::string path = program[0] == '/' || folder.empty() ? program : folder + "/" + program;
    if (RunnableOther(path)) return path;
    error = "the engine program " + path + " is missing or cannot be run";
    return "";
  }
  std::vector<std::string> folders;
  const char* searchPath = std::getenv("PATH");
  // Without PATH, a fixed list of the usual folders is searched.
  std::string rest = searchPath ? searchPath : "/usr/local/bin:/usr/bin:/bin";
  // The <= keeps an empty last entry: "/a::/b:" gives "/a", "", "/b" and "".
  for (size_t start = 0; start <= rest.size();) {
    const size_t colon = std::min(rest.find(':', start), rest.size());
    folders.push_back(rest.substr(start, colon - start));
    start = colon + 1;
  }
  folders.push_back("/usr/games");
  folders.push_back("/usr/local/games");
  for (const std::string& candidate : folders) {
    if (candidate.empty()) continue;  // never the current folder
    const std::string path = candidate + "/" + program;
    if (RunnableOther(path)) return path;
  }
  error = "the engine program \"" + program + "\" is not installed (looked on PATH and in /usr/games)";
  return "";
}

}  // namespace zv::engines
