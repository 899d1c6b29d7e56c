// The log writer over a one-byte record file.
#include "platform/log_file.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/clock.h"
#include "platform/record_file_name.h"
#include "text/line_io.h"

namespace zv {

// The dot counts only in the last path part and not as its first character, e.g. "a.b/run" becomes
// "a.b/run.old" and ".log" becomes ".log.old".
std::string OldLogName(const std::string& name) {
  const std::size_t slash = name.find_last_of("/\\");
  const std::size_t dot = name.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash) || dot == slash + 1)
    return name + ".old";
  return name.substr(0, dot) + ".old" + name.substr(dot);
}

bool LogFile::Open(const std::string& name, std::uintmax_t mostBytes) {
  const std::string path = ResolveFileName(name);
  std::error_code ec;
  // The error_code form never throws: a missing log sets ec and is simply not renamed.
  const std::uintmax_t bytes = std::filesystem::file_size(path, ec);
  // A log that cannot be put aside is appended to as before.
  if (!ec && bytes > mostBytes) std::rename(path.c_str(), HostFileName(OldLogName(path)).c_str());
  // Opened with one-byte records, so lengths and positions count bytes.
  return file_.Open(name, 1);
}

void LogFile::Write(const std::string& text) {
  if (!file_.IsOpen()) return;
  // One past the last record is where an append goes; any other position means this run has not
  // written yet.
  const int32_t end = file_.Length() + 1;
  if (file_.Position() != end) {
    file_.Seek(end);
    WriteText(file_, "\r\n");
  }
  WriteLine(file_, LogTimeStamp() + ": " + text);
}

}  // namespace zv
