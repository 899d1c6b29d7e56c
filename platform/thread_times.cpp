/*
 * Sums the scheduler's running and waiting nanoseconds over the thread folders of this process and
 * converts them to milliseconds. A thread whose schedstat cannot be read, or an unreadable task
 * folder, adds nothing.
 */
#include "platform/thread_times.h"

#include <filesystem>
#include <fstream>

namespace zv {

ThreadTimes ThreadTimesOfThisProcess() {
  ThreadTimes times;
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
    // "running-ns waiting-ns timeslices"
    std::ifstream stat(task.path() / "schedstat");
    unsigned long long running = 0, waiting = 0;
    if (!(stat >> running >> waiting)) continue;
    times.runningMs += running / 1e6;
    times.waitingMs += waiting / 1e6;
  }
  return times;
}

}  // namespace zv
