#pragma once
// Where the time of this process's threads went, as the scheduler counts it
// (/proc/self/task/*/schedstat): on a processor, or ready to run but waiting
// for one while other programs had it. A frame that took long while its
// threads waited was crowded out by other work on the machine; one whose
// threads ran the whole time was long by its own work. The software
// renderer's threads belong to the process and are counted too.

namespace zv {

struct ThreadTimes {
  double runningMs = 0;  // on a processor, summed over the threads
  double waitingMs = 0;  // ready to run, waiting for a processor
};

// Since each thread started, for the threads alive now; all zero where the
// system does not tell. Differences between two calls give an interval's
// share (a thread that ended in between takes its counts with it).
ThreadTimes ThreadTimesOfThisProcess();

}  // namespace zv
