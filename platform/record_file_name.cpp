// Host names of the system's files: separators and letter case.
#include "platform/record_file_name.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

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

std::string ResolveFileName(const std::string& name) {
  const std::string host = HostFileName(name);
  if (host.empty() || Exists(host)) return host;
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
      const std::string candidate = resolved + part;
      if (!Exists(candidate) && part != "." && part != "..") {
        std::string other = FindEntry(resolved, part);
        if (other.empty()) return host;
        part = other;
      }
      resolved += part;
      if (end < host.size()) resolved += '/';
    }
    start = end + 1;
  }
  return resolved;
}

bool FileExists(const std::string& name) { return Exists(ResolveFileName(name)); }

bool DeleteFile(const std::string& name) { return unlink(ResolveFileName(name).c_str()) == 0; }

}  // namespace zv
