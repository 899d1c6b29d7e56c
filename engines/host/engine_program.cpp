#include "engines/host/engine_program.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

#include "engines/host/engine_host.h"

namespace zv::engines {
namespace {

// The scheduling priority ("nice" value) an engine program plays at.
constexpr int kBackgroundNiceness = 10;

// The program ends at its next look at the signal file (within a few
// milliseconds, a search included); should anything keep it from getting
// there, the alarm ends it a second later all the same.
void OnEndSignal(int signal) {
  RequestEngineEnd(signal);
  alarm(1);
}

}  // namespace

int RunEngineProgram(int argc, char** argv, SearchModule& search, const char* programName) {
  if (argc >= 2 && std::string(argv[1]) == "--bench-idle")
    return RunIdleBenchmark(programName, argv[0], argc >= 3 ? std::atof(argv[2]) : 5);
  if (argc >= 2 && std::string(argv[1]) == "--bench")
    return RunBenchmark(search, programName, argc >= 3 ? std::atoi(argv[2]) : 4);

  std::string argumentText;
  for (int i = 1; i < argc; ++i) argumentText += (i > 1 ? " " : "") + std::string(argv[i]);

  struct sigaction end {};
  end.sa_handler = OnEndSignal;
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &end, nullptr);
  // A pipe to a program that has ended reports an error instead.
  std::signal(SIGPIPE, SIG_IGN);

  // An engine program works in the background of a game that draws every
  // frame on the same processors (a software renderer uses all of them): it
  // gives way to the game, which keeps its frames while the engine thinks,
  // and still has every processor cycle the game leaves. An external engine
  // the bridge starts inherits this.
  errno = 0;
  const int niceness = getpriority(PRIO_PROCESS, 0);
  if (errno == 0 && niceness < kBackgroundNiceness) setpriority(PRIO_PROCESS, 0, kBackgroundNiceness);

  EngineHost host(search);
  if (!host.StartEngine(argumentText)) {
    std::fprintf(stderr, "%s: cannot start: %s\n", programName, host.Error().c_str());
    std::fprintf(stderr, "usage: %s SIDE [OPTIONS]   (SIDE 1 for White, -1 for Black)\n", programName);
    return 2;
  }
  host.Run();
  if (host.EndedInTrouble()) {
    std::fprintf(stderr, "%s: %s\n", programName, host.EndReason().c_str());
    return 1;
  }
  return 0;
}

}  // namespace zv::engines
