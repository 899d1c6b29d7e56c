// File changes through inotify; a plain sleep where it is not available.
#include "platform/file_watch.h"

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include "platform/clock.h"

namespace zv {

FileWatch::~FileWatch() {
  if (fd_ >= 0) close(fd_);
}

bool FileWatch::Watch(const std::string& path) {
  if (fd_ >= 0) close(fd_);
  fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (fd_ >= 0 && inotify_add_watch(fd_, path.c_str(), IN_MODIFY) < 0) {
    close(fd_);
    fd_ = -1;
  }
  return fd_ >= 0;
}

void FileWatch::Wait(double seconds) {
  if (fd_ < 0) {
    SleepSeconds(seconds);
    return;
  }
  pollfd watched{fd_, POLLIN, 0};
  if (poll(&watched, 1, static_cast<int>(seconds * 1000 + 0.5)) > 0) {
    // Take every pending event: the caller reads the file afresh anyway.
    alignas(inotify_event) char events[4096];
    while (read(fd_, events, sizeof events) > 0) {
    }
  }
}

}  // namespace zv
