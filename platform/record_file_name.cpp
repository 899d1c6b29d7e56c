// Host names of the system's files: separators and letter case.
#include "platform/record_file_name.h"

#include <unistd.h>

namespace zv {

std::string ResolveFileName(const std::string& name) {
  return FindFileIgnoringCase(name).value_or(HostFileName(name));
}

bool FileExists(const std::string& name) { return FindFileIgnoringCase(name).has_value(); }

bool DeleteFile(const std::string& name) { return unlink(ResolveFileName(name).c_str()) == 0; }

}  // namespace zv
