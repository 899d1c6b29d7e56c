// Case-insensitive lookup of file names, one folder at a time.
#include "text/file_lookup.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

namespace zv {

namespace {

bool Exists(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0;
}

// The entry of folder whose name equals part apart from letter case.
std::string FindEntry(const std::string& folder, const std::string& part) {
  DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return "";
  std::string found;
  while (dirent* entry = readdir(dir)) {
    if (strcasecmp(entry->d_name, part.c_str()) == 0) {
      found = entry->d_name;
      break;
    }
  }
  closedir(dir);
  return found;
}

}  // namespace

std::string HostFileName(const std::string& name) {
  std::string host = name;
  for (char& c : host)
    if (c == '\\') c = '/';
  return host;
}

std::optional<std::string> FindFileIgnoringCase(const std::string& name) {
  const std::string host = HostFileName(name);
  if (host.empty()) return std::nullopt;
  if (Exists(host)) return host;
  // Walk the path one part at a time, replacing each part that does not
  // exist by an entry spelled with other letter case.
  std::string resolved;
  std::size_t start = 0;
  if (host[0] == '/') {
    resolved = "/";
    start = 1;
  }
  while (start <= host.size()) {
    std::size_t end = host.find('/', start);
    if (end == std::string::npos) end = host.size();
    std::string part = host.substr(start, end - start);
    if (!part.empty()) {
      if (!Exists(resolved + part) && part != "." && part != "..") {
        part = FindEntry(resolved, part);
        if (part.empty()) return std::nullopt;
      }
      resolved += part;
      if (end < host.size()) resolved += '/';
    }
    start = end + 1;
  }
  return Exists(resolved) ? std::optional<std::string>(resolved) : std::nullopt;
}

}  // namespace zv
