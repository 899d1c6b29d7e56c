// The log writer of the game ("test.txt") and of the engine programs
// ("test1.txt", "test-1.txt"): lines "dd.mm.yyyy hh:mm:ss: text" ended by
// CR LF, appended to the file; each run starts after an empty line. So that
// a log never grows without bound, a log larger than 1 MB is renamed when it
// is opened ("test.txt" to "test.old.txt", replacing the older one) and a
// new one begun.
#pragma once

#include <cstdint>
#include <string>

#include "platform/record_file.h"

namespace zv {

class LogFile {
public:
  // Opens (creating when missing) the log, after putting one larger than
  // `mostBytes` aside under its OldLogName; false with Error() on failure.
  // A log that cannot be opened swallows its lines.
  static constexpr std::uintmax_t kMostBytes = 1 << 20;
  bool Open(const std::string& name, std::uintmax_t mostBytes = kMostBytes);
  void Close() { file_.Close(); }
  bool IsOpen() const { return file_.IsOpen(); }
  const std::string& Error() const { return file_.Error(); }

  // Appends one line. When the position is not just after the end (the
  // first line after opening a log that is not empty), it first moves to
  // the end and writes an empty line.
  void Write(const std::string& text);

private:
  RecordFile file_;
};

// The name a full log is kept under: ".old" before the extension
// ("test.txt" -> "test.old.txt", "logs/run" -> "logs/run.old").
std::string OldLogName(const std::string& name);

}  // namespace zv
