// The cost of an idle engine program and how quickly it answers a hold:
// this program started as a child in a temporary game folder, left idle
// (released, then held) for a while with its processor time read from /proc
// (its own and that of any program it started, such as the bridge's
// external engine), then held while idle and held during a deep search.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <vector>

#include "chess/protocol.h"
#include "engines/board/board_text.h"
#include "engines/host/engine_program.h"
#include "platform/clock.h"
#include "platform/process.h"
#include "platform/record_file.h"
#include "text/line_io.h"

namespace zv::engines {
namespace {

// Processor time of the process (all its threads) and of all its
// descendants, in seconds: the scheduler's nanosecond count where the system
// keeps it, else user plus system time in clock ticks.
double ProcessorSeconds(int id) {
  const std::string proc = "/proc/" + std::to_string(id);
  double seconds = 0;
  bool exact = false;
  for (const auto& task : std::filesystem::directory_iterator(proc + "/task", std::filesystem::directory_options::skip_permission_denied)) {
    std::ifstream schedstat(task.path() / "schedstat");
    double nanoseconds;
    if (schedstat >> nanoseconds) seconds += nanoseconds / 1e9, exact = true;
  }
  if (!exact) {
    std::ifstream in(proc + "/stat");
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
    seconds = (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
  }
  std::ifstream children(proc + "/task/" + std::to_string(id) + "/children");
  for (int child; children >> child;) seconds += ProcessorSeconds(child);
  return seconds;
}

// The game's side of the files, as far as the benchmark needs it.
class BenchGame {
public:
  explicit BenchGame(const std::string& folder) {
    command_.Open(folder + "/" + protocol::CommandFileName(1));
    answer_.Open(folder + "/" + protocol::AnswerFileName(1));
    signal_.Open(folder + "/" + protocol::kSignalFileName, 4);
  }
  char Presence() { return command_.GetCharAt(protocol::kPresenceByte); }
  char Status() { return answer_.GetCharAt(protocol::kStatusByte); }
  void Beat() { signal_.PutSingle(protocol::kHeartbeatRecord, static_cast<float>(SecondsSinceMidnight())); }
  void Hold(float value) { signal_.PutSingle(protocol::HoldRecord(1), value); }
  // Seconds until ready() holds, polling every 0.2 ms; -1 after `limit`.
  template <class Ready>
  static double Until(Ready&& ready, double limit) {
    const double start = MonotonicSeconds();
    while (!ready()) {
      if (MonotonicSeconds() - start > limit) return -1;
      usleep(200);
    }
    return MonotonicSeconds() - start;
  }
  // Hold (confirmed by a fresh "0"), the command from byte 2, release; true
  // once the command has been taken.
  bool Command(const std::string& bytes) {
    answer_.PutCharAt(protocol::kStatusByte, '?');
    Hold(1);
    if (Until([&] { return Status() == protocol::kIdle; }, 2) < 0) return false;
    command_.Seek(protocol::kCommandByte);
    WriteText(command_, bytes);
    Hold(0);
    return Until([&] { return Status() != protocol::kIdle; }, 5) >= 0;
  }

private:
  RecordFile command_, answer_, signal_;
};

std::string Milliseconds(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f ms", seconds * 1000);
  return text;
}

void MeasureIdle(BenchGame& game, int id, const char* programName, double seconds) {
  std::printf("%-9s %-9s %8s %18s\n", "engine", "state", "seconds", "share of one core");
  for (float hold : {0.0f, 1.0f}) {
    game.Hold(hold);
    const double before = ProcessorSeconds(id);
    const double start = MonotonicSeconds();
    for (double waited = 0; waited < seconds; waited += 1) {
      game.Beat();
      SleepSeconds(1);
    }
    const double elapsed = MonotonicSeconds() - start;
    const double used = ProcessorSeconds(id) - before;
    std::printf("%-9s %-9s %8.1f %17.3f%%\n", programName, hold != 0 ? "held" : "released", elapsed,
                elapsed > 0 ? 100 * used / elapsed : 0.0);
  }
}

// A hold of an idle program (released for a while): the time until it
// writes its "0".
void MeasureIdleHold(BenchGame& game, const char* programName) {
  std::vector<double> times;
  for (int i = 0; i < 10; ++i) {
    game.Hold(0);
    SleepSeconds(0.3);
    game.Beat();
    game.Hold(1);
    const double t = BenchGame::Until([&] { return game.Status() == protocol::kIdle; }, 1);
    if (t >= 0) times.push_back(t);
  }
  std::sort(times.begin(), times.end());
  if (times.empty()) {
    std::printf("%-9s hold while idle: never acknowledged\n", programName);
    return;
  }
  std::printf("%-9s hold while idle acknowledged in: median %s, longest %s (%zu holds)\n", programName,
              Milliseconds(times[times.size() / 2]).c_str(), Milliseconds(times.back()).c_str(),
              times.size());
}

// A hold half a second into a search that would take minutes: the time
// until the program stops searching.
void MeasureSearchStop(BenchGame& game, const char* programName) {
  const std::string position = protocol::MoveCommandText(
      1, PositionFromRanks("r.bq.rk. pppp.ppp ..n..n.. ..b.p... ..B.P... ..NP.N.. PPP..PPP R.BQ.RK."));
  // The deepest search (and the longest time per move where there is one).
  if (!game.Command("Osearchdepth=1.875 movetime=1\r\n")) {
    std::printf("%-9s the options were not taken\n", programName);
    return;
  }
  for (int i = 0; i < 3; ++i) {
    game.Beat();
    if (!game.Command(position)) {
      std::printf("%-9s the search was not taken\n", programName);
      return;
    }
    SleepSeconds(0.5);
    if (game.Status() != protocol::kRunning) {
      std::printf("%-9s search ended before the hold\n", programName);
      continue;
    }
    game.Hold(1);
    const double t = BenchGame::Until([&] { return game.Status() != protocol::kRunning; }, 5);
    std::printf("%-9s search stopped by a hold in: %s\n", programName,
                t < 0 ? "more than 5 s" : Milliseconds(t).c_str());
  }
}

}  // namespace

int RunIdleBenchmark(const char* programName, const char* programPath, double seconds) {
  std::string pattern = (std::filesystem::temp_directory_path() / "zorvane-idle-XXXXXX").string();
  const std::string folder = mkdtemp(pattern.data());
  std::filesystem::create_directory(folder + "/" + protocol::kEngineFolder);
  BenchGame game(folder);
  game.Beat();

  // Started under the name it was called by (the bridge finds its external
  // engine by that name), from anywhere.
  std::error_code failed;
  std::string program = std::filesystem::absolute(programPath, failed).string();
  if (failed || std::string(programPath).find('/') == std::string::npos)
    program = std::filesystem::read_symlink("/proc/self/exe").string();
  std::string error;
  Process child = Process::Start(program, {"1"}, folder + "/" + protocol::kEngineFolder, &error);
  int status = 0;
  if (!child.Started() ||
      BenchGame::Until([&] { return game.Presence() == protocol::kPresent; }, 5) < 0) {
    std::fprintf(stderr, "%s: the idle engine did not start %s\n", programName, error.c_str());
    status = 1;
  } else {
    // Let the program settle (a bridge's external engine starts up): until
    // a fifth of a second passes with next to no processor time, at most 10 s.
    for (double start = MonotonicSeconds(); MonotonicSeconds() - start < 10;) {
      const double before = ProcessorSeconds(child.Id());
      game.Beat();
      SleepSeconds(0.2);
      if (ProcessorSeconds(child.Id()) - before < 0.001) break;
    }
    if (game.Presence() != protocol::kPresent) {
      std::fprintf(stderr, "%s: the engine ended at once (see its log)\n", programName);
      child.Wait();
      std::error_code ignored;
      std::filesystem::remove_all(folder, ignored);
      return 1;
    }
    MeasureIdle(game, child.Id(), programName, seconds);
    MeasureIdleHold(game, programName);
    MeasureSearchStop(game, programName);
    // The end as the game asks for it: "X" while held, then the release.
    game.Command("X");
    if (!child.WaitFor(5)) child.Kill();
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  return status;
}

}  // namespace zv::engines
