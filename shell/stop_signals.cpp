/*
 * Keeps one signal-safe flag: the handlers only set it, the main loop reads it, and tests set or
 * clear it directly.
 */
#include "shell/stop_signals.h"

#include <csignal>

namespace {

volatile std::sig_atomic_t stopRequested = 0;

extern "C" void NoteStopSignal(int) { stopRequested = 1; }

}  // namespace

void InstallStopSignals() {
  std::signal(SIGTERM, NoteStopSignal);
  std::signal(SIGINT, NoteStopSignal);
}

bool StopRequested() { return stopRequested != 0; }

void SetStopRequested(bool requested) { stopRequested = requested ? 1 : 0; }
