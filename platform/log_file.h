// The log writer of the game ("test.txt") and of the engine programs
// ("test1.txt", "test-1.txt"): lines "dd.mm.yyyy hh:mm:ss: text" ended by
// CR LF, appended to the file; each run starts after an empty line.
#pragma once

#include <string>

#include "platform/record_file.h"

namespace zv {

class LogFile {
public:
  // Opens (creating when missing) the log; false with Error() on failure.
  // A log that cannot be opened swallows its lines.
  bool Open(const std::string& name);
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

}  // namespace zv
