// The log writer over a one-byte record file.
#include "platform/log_file.h"

#include "platform/clock.h"
#include "text/line_io.h"

namespace zv {

bool LogFile::Open(const std::string& name) { return file_.Open(name, 1); }

void LogFile::Write(const std::string& text) {
  if (!file_.IsOpen()) return;
  const int32_t end = file_.Length() + 1;
  if (file_.Position() != end) {
    file_.Seek(end);
    WriteText(file_, "\r\n");
  }
  WriteLine(file_, LogTimeStamp() + ": " + text);
}

}  // namespace zv
