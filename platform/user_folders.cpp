/*
 * Resolves the game's per-user folders from environment variables and creates them readable by the
 * owner only. Failures are returned as the system's error text rather than thrown.
 */
#include "platform/user_folders.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace zv {

namespace {

// The variable's value when it is an absolute path; "" otherwise.
std::string AbsoluteFrom(const char* variable) {
  const char* value = std::getenv(variable);
  if (!value || value[0] != '/') return "";
  return value;
}

}  // namespace

std::string UserFolder(const char* variable, const char* underHome) {
  std::string base = AbsoluteFrom(variable);
  if (base.empty()) {
    base = AbsoluteFrom("HOME");
    if (base.empty()) return "";
    while (!base.empty() && base.back() == '/') base.pop_back();
    base += std::string("/") + underHome;
  }
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base + "/zorvane";
}

std::string MakeUserFolder(const std::string& folder) {
  // Each folder of the path from the top down; only missing ones are made.
  for (std::size_t end = folder.find('/', 1);; end = folder.find('/', end + 1)) {
    const std::string part = folder.substr(0, end);
    if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
      const std::string reason = std::strerror(errno);
      return part == folder ? reason : part + ": " + reason;
    }
    if (end == std::string::npos) break;
  }
  // mkdir reports EEXIST for an existing file too, so these checks confirm that the folder is a
  // directory that can be written and entered.
  struct stat info;
  if (stat(folder.c_str(), &info) != 0) return std::strerror(errno);
  if (!S_ISDIR(info.st_mode)) return std::strerror(ENOTDIR);
  if (access(folder.c_str(), W_OK | X_OK) != 0) return std::strerror(errno);
  return "";
}

}  // namespace zv
