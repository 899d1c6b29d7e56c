// Waiting for a file to change, with a time limit.
//
// An engine program waits for the game in its idle loop: the game changes
// the signal file to hold or release it. Asking the system to be woken on a
// change (inotify) costs nothing while nothing happens and wakes at once
// when the file is written, from any process. Where the system cannot watch
// the file, the wait simply lasts its time limit, so callers always poll as
// well and never rely on the wake-up alone.
#pragma once

#include <string>

namespace zv {

class FileWatch {
public:
  FileWatch() = default;
  ~FileWatch();
  FileWatch(const FileWatch&) = delete;
  FileWatch& operator=(const FileWatch&) = delete;

  // Watches the file for writes (host path); false when the system cannot,
  // in which case Wait only sleeps.
  bool Watch(const std::string& path);
  bool Watching() const { return fd_ >= 0; }

  // Returns once the file has been written since the last call, when
  // `seconds` have passed, or when a signal arrives, whichever comes first.
  // Changes are not lost between calls: one that came before the call
  // returns at once.
  void Wait(double seconds);

private:
  int fd_ = -1;
};

}  // namespace zv
