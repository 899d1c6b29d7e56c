// The cost of an idle engine program: this program started as a child in a
// temporary game folder, left idle (released, then held) for a while, and
// its processor time read from /proc.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "chess/protocol.h"
#include "engines/host/engine_program.h"
#include "platform/clock.h"
#include "platform/process.h"
#include "platform/record_file.h"

namespace zv::engines {
namespace {

// User plus system time of the process in seconds.
double ProcessorSeconds(int id) {
  std::ifstream in("/proc/" + std::to_string(id) + "/stat");
  std::string line;
  std::getline(in, line);
  const size_t close = line.rfind(')');
  if (close == std::string::npos) return 0;
  std::istringstream fields(line.substr(close + 2));
  std::string field;
  double user = 0, system = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i == 14) user = std::stod(field);
    if (i == 15) system = std::stod(field);
  }
  return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace

int RunIdleBenchmark(const char* programName, double seconds) {
  std::string pattern = (std::filesystem::temp_directory_path() / "zorvane-idle-XXXXXX").string();
  const std::string folder = mkdtemp(pattern.data());
  std::filesystem::create_directory(folder + "/" + protocol::kEngineFolder);
  RecordFile command, signal;
  command.Open(folder + "/" + protocol::CommandFileName(1));
  signal.Open(folder + "/" + protocol::kSignalFileName, 4);

  std::string error;
  Process child = Process::Start(std::filesystem::read_symlink("/proc/self/exe").string(), {"1"},
                                 folder + "/" + protocol::kEngineFolder, &error);
  int status = 0;
  for (int i = 0; i < 500 && child.Started() && command.GetCharAt(protocol::kPresenceByte) != 'X'; ++i)
    SleepSeconds(0.01);
  if (!child.Started() || command.GetCharAt(protocol::kPresenceByte) != 'X') {
    std::fprintf(stderr, "%s: the idle engine did not start %s\n", programName, error.c_str());
    status = 1;
  } else {
    std::printf("%-9s %-9s %8s %18s\n", "engine", "state", "seconds", "share of one core");
    for (float hold : {0.0f, 1.0f}) {
      signal.PutSingle(protocol::HoldRecord(1), hold);
      const double before = ProcessorSeconds(child.Id());
      const double start = SecondsSinceMidnight();
      for (double waited = 0; waited < seconds; waited += 1) {
        signal.PutSingle(protocol::kHeartbeatRecord, static_cast<float>(SecondsSinceMidnight()));
        SleepSeconds(1);
      }
      const double elapsed = SecondsSinceMidnight() - start;
      const double used = ProcessorSeconds(child.Id()) - before;
      std::printf("%-9s %-9s %8.1f %17.2f%%\n", programName, hold != 0 ? "held" : "released", elapsed,
                  elapsed > 0 ? 100 * used / elapsed : 0.0);
    }
    // The end as the game asks for it: "X" while held, then the release.
    command.PutCharAt(protocol::kCommandByte, protocol::kExit);
    signal.PutSingle(protocol::HoldRecord(1), 0);
    if (!child.WaitFor(5)) child.Kill();
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  return status;
}

}  // namespace zv::engines
