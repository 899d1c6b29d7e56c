#include "shell/engine_game_bench.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <vector>

#include "shell/desktop_platform.h"
#include "shell/form.h"
#include "shell/game_bench.h"

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Processor time of this thread in milliseconds: on a busy machine the wall
// clock also counts the time other programs had the processor.
double ThreadMilliseconds() {
  timespec now;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Milliseconds spent in the links during a frame: wall clock and processor.
struct LinkTime {
  double wall = 0, processor = 0;
};

// Runs the call and adds the milliseconds it took to `spent`.
template <class Call>
auto Timed(LinkTime& spent, Call&& call) {
  struct Add {
    Clock::time_point start;
    double startProcessor;
    LinkTime& spent;
    ~Add() {
      spent.wall += Milliseconds(Clock::now() - start);
      spent.processor += ThreadMilliseconds() - startProcessor;
    }
  } add{Clock::now(), ThreadMilliseconds(), spent};
  return call();
}

// The real link, with the time the game spends in it added up per frame.
class TimedLink : public EngineLink {
 public:
  TimedLink(std::unique_ptr<EngineLink> link, LinkTime& spent) : link_(std::move(link)), spent_(spent) {}
  void OpenEngine(int16_t s, int16_t i) override { Timed(spent_, [&] { link_->OpenEngine(s, i); }); }
  void CloseEngine() override { Timed(spent_, [&] { link_->CloseEngine(); }); }
  int16_t EngineIndex() const override { return link_->EngineIndex(); }
  void EngineIndex(int16_t index) override { link_->EngineIndex(index); }
  float Options(const std::string& name) override { return link_->Options(name); }
  void Options(const std::string& name, float v) override { link_->Options(name, v); }
  void WriteOptions() override { Timed(spent_, [&] { link_->WriteOptions(); }); }
  void LoadOptions() override { Timed(spent_, [&] { link_->LoadOptions(); }); }
  void GetField(const zv::SquareTable& b, const zv::CastleTable& r, int16_t e, zv::RuleSet rules) override {
    link_->GetField(b, r, e, rules);
  }
  void StartMoveSearch() override { Timed(spent_, [&] { link_->StartMoveSearch(); }); }
  float SearchProgress() override { return Timed(spent_, [&] { return link_->SearchProgress(); }); }
  bool MoveSearchCompleted() override { return Timed(spent_, [&] { return link_->MoveSearchCompleted(); }); }
  int16_t FoundMove() override { return Timed(spent_, [&] { return link_->FoundMove(); }); }
  void MoveTaken() override { Timed(spent_, [&] { link_->MoveTaken(); }); }
  void AbordMoveSearch() override { Timed(spent_, [&] { link_->AbordMoveSearch(); }); }
  bool Searching() const override { return link_->Searching(); }
  void Advance() override { Timed(spent_, [&] { link_->Advance(); }); }
  bool Busy() const override { return link_->Busy(); }
  void EndNow() override { link_->EndNow(); }
  bool Failed() const override { return link_->Failed(); }
  std::string FailureReason() const override { return link_->FailureReason(); }

 private:
  std::unique_ptr<EngineLink> link_;
  LinkTime& spent_;
};

double Percentile99(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, values.size() * 99 / 100)];
}

}  // namespace

int RunEngineGameBench(std::ostream& out, int moves) {
  DesktopPlatform platform(BenchWindow(), [](const std::string&) {});
  LinkTime linkTime;  // spent in the links during the frame
  Form1 form(platform, [&linkTime](zv::LogFile& log) {
    return std::make_unique<TimedLink>(MakeEngineLink(log), linkTime);
  });
  form.KeepNoPlayerFiles();  // the sides set below are the bench's own
  int status = 0;
  try {
    form.StartUp();
    form.SetSetting("whiteengineindex", 1);  // Ostrel
    form.SetSetting("blackengineindex", 2);  // Kelvar
    form.SetSetting("whiteplayer", 1);
    form.SetSetting("blackplayer", 1);
    form.SetSetting("gamespeed", 1);
    form.ExecuteCommand("Close GameMode SetViewWhite");
    form.View.MouseCamera = false;

    std::vector<double> gaps, linkWall, linkProcessor;
    int plies = 0;
    int16_t side = form.Game.SideToMove();
    const Clock::time_point start = Clock::now();
    Clock::time_point last = start;
    while (plies < 2 * moves && !form.Game.GameOver() && Clock::now() - start < std::chrono::minutes(15)) {
      linkTime = LinkTime{};
      form.Pass();
      const Clock::time_point now = Clock::now();
      linkWall.push_back(linkTime.wall);
      linkProcessor.push_back(linkTime.processor);
      gaps.push_back(Milliseconds(now - last));
      last = now;
      if (form.Game.SideToMove() != side) {
        side = form.Game.SideToMove();
        ++plies;
      }
    }
    auto longestOf = [](const std::vector<double>& v) {
      return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
    };
    char text[200];
    std::snprintf(text, sizeof text, "plies: %d   frames: %zu   seconds: %.1f\n", plies, gaps.size(),
                  std::chrono::duration<double>(Clock::now() - start).count());
    out << text;
    std::snprintf(text, sizeof text, "longest frame gap: %.1f ms\n99th percentile frame gap: %.1f ms\n",
                  longestOf(gaps), Percentile99(gaps));
    out << text;
    std::snprintf(text, sizeof text,
                  "longest time in the engine links in a frame: %.2f ms (99th percentile %.2f ms), "
                  "processor time %.2f ms\n",
                  longestOf(linkWall), Percentile99(linkWall), longestOf(linkProcessor));
    out << text;
    if (plies < 2 * moves && !form.Game.GameOver()) {
      std::cerr << "zorvane: the game stopped short\n";
      status = 1;
    }
    form.ExecuteCommand("ExitZorvane");
  } catch (const ShellEnded&) {
    form.FinishShutdown();
    return status;
  } catch (const std::exception& e) {
    std::cerr << "zorvane: " << e.what() << "\n";
    form.FinishShutdown();
    return 1;
  }
  return status;
}
