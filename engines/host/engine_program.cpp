#include "engines/host/engine_program.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engines/host/engine_host.h"

namespace zv::engines {
namespace {

void OnEndSignal(int) { RequestEngineEnd(); }

}  // namespace

int RunEngineProgram(int argc, char** argv, SearchModule& search, const char* programName) {
  if (argc >= 2 && std::string(argv[1]) == "--bench-idle")
    return RunIdleBenchmark(programName, argc >= 3 ? std::atof(argv[2]) : 5);
  if (argc >= 2 && std::string(argv[1]) == "--bench")
    return RunBenchmark(search, programName, argc >= 3 ? std::atoi(argv[2]) : 4);

  std::string argumentText;
  for (int i = 1; i < argc; ++i) argumentText += (i > 1 ? " " : "") + std::string(argv[i]);

  std::signal(SIGTERM, OnEndSignal);
  std::signal(SIGINT, OnEndSignal);
  std::signal(SIGHUP, OnEndSignal);

  EngineHost host(search);
  if (!host.StartEngine(argumentText)) {
    std::fprintf(stderr, "%s: cannot start: %s\n", programName, host.Error().c_str());
    std::fprintf(stderr, "usage: %s SIDE [OPTIONS]   (SIDE 1 for White, -1 for Black)\n", programName);
    return 2;
  }
  host.Run();
  return 0;
}

}  // namespace zv::engines
