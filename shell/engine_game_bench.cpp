#include "shell/engine_game_bench.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/device.h"
#include "platform/thread_times.h"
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
  bool searchStarted = false;  // an engine program was asked for a move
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
  std::string OptionsText() const override { return link_->OptionsText(); }
  void OptionsText(const std::string& text) override { link_->OptionsText(text); }
  void WriteOptions() override { Timed(spent_, [&] { link_->WriteOptions(); }); }
  void LoadOptions() override { Timed(spent_, [&] { link_->LoadOptions(); }); }
  void GetField(const zv::SquareTable& b, const zv::CastleTable& r, int16_t e, zv::RuleSet rules) override {
    link_->GetField(b, r, e, rules);
  }
  void StartMoveSearch() override {
    Timed(spent_, [&] { link_->StartMoveSearch(); });
    spent_.searchStarted = true;
  }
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

// The parts of one pass of the main loop (engine links, game flow, drawing,
// presenting, ...) and the milliseconds each took, in their order.
using PassParts = std::vector<std::pair<const char*, double>>;

// What a pass did with the picture: how a reader tells a slow frame's kind.
enum class FrameKind { Drawn, DrawnAndKept, PutBack, KeptLast };

const char* KindText(FrameKind kind) {
  switch (kind) {
    case FrameKind::Drawn: return "drawn in full";
    case FrameKind::DrawnAndKept: return "drawn in full and its backdrop kept";
    case FrameKind::PutBack: return "backdrop put back from the kept picture";
    case FrameKind::KeptLast: return "kept the last picture (nothing drawn)";
  }
  return "";
}

// One frame as the report shows it.
struct FrameRecord {
  double gap;
  FrameKind kind;
  PassParts parts;
  zv::ThreadTimes threads;
  int ply;  // the plies played before it
  bool searchStarted;
};

constexpr size_t kLongestShown = 5;

// Keeps the kLongestShown longest frames, longest first.
void KeepLongest(std::vector<FrameRecord>& longest, FrameRecord frame) {
  if (longest.size() == kLongestShown && frame.gap <= longest.back().gap) return;
  auto at = std::find_if(longest.begin(), longest.end(),
                         [&](const FrameRecord& f) { return f.gap < frame.gap; });
  longest.insert(at, std::move(frame));
  if (longest.size() > kLongestShown) longest.pop_back();
}

double Percentile99(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, values.size() * 99 / 100)];
}

double Longest(const std::vector<double>& values) {
  return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

double Mean(const std::vector<double>& values) {
  double sum = 0;
  for (double v : values) sum += v;
  return values.empty() ? 0 : sum / static_cast<double>(values.size());
}

// "drawing 8.1 ms, presenting 30.2 ms": the parts that took 1 ms or more.
std::string PartsText(const PassParts& parts) {
  std::string text;
  char part[120];
  for (const auto& [name, ms] : parts) {
    if (ms < 1) continue;
    std::snprintf(part, sizeof part, "%s%s %.1f ms", text.empty() ? "" : ", ", name, ms);
    text += part;
  }
  return text.empty() ? "none over 1 ms" : text;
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
    // The game comes up as a player sees it: the introduction screen first.
    // Its first frame makes the window's picture, the textures and the
    // shaders; that is the start-up, not a gap between two frames, and is
    // shown on a line of its own.
    Clock::time_point last = Clock::now();
    form.Pass();
    const double firstFrame = Milliseconds(Clock::now() - last);
    for (int i = 0; i < 10; ++i) form.Pass();
    last = Clock::now();
    // From here on every gap counts, the change from the menu to the board
    // included.
    form.SetSetting("whiteengineindex", 1);  // Ostrel
    form.SetSetting("blackengineindex", 2);  // Kelvar
    form.SetSetting("whiteplayer", 1);
    form.SetSetting("blackplayer", 1);
    form.SetSetting("gamespeed", 1);
    form.ExecuteCommand("Close GameMode SetViewWhite");
    form.View.MouseCamera = false;

    PassParts parts;
    Clock::time_point partStart;
    form.PassPartDone = [&](const char* part) {
      const Clock::time_point now = Clock::now();
      parts.emplace_back(part, Milliseconds(now - partStart));
      partStart = now;
    };
    const int drawnBefore = form.FramesDrawn(), restingBefore = form.PassesAtRest();
    const int putBackBefore = TheDevice().BackdropsRestored();
    std::vector<double> gaps, linkWall, linkProcessor;
    // Per kind of frame: the gaps and the processor time of the game's threads.
    std::map<FrameKind, std::pair<std::vector<double>, std::vector<double>>> byKind;
    std::vector<double> waitedLong, waitedShort;         // in gaps over / up to 50 ms
    std::vector<FrameRecord> longest;                    // the longest frames, longest first
    zv::ThreadTimes threadsBefore = zv::ThreadTimesOfThisProcess();
    int drawnSoFar = form.FramesDrawn(), putBackSoFar = putBackBefore;
    int keptSoFar = TheDevice().BackdropsKept();
    int plies = 0;
    int16_t side = form.Game.SideToMove();
    const Clock::time_point start = Clock::now();
    while (plies < 2 * moves && !form.Game.GameOver() && Clock::now() - start < std::chrono::minutes(15)) {
      linkTime = LinkTime{};
      parts.clear();
      // What ran between two passes (the settings and commands above, the
      // bench's own bookkeeping) belongs to the gap as well.
      partStart = Clock::now();
      parts.emplace_back("before the pass", Milliseconds(partStart - last));
      form.Pass();
      const Clock::time_point now = Clock::now();
      linkWall.push_back(linkTime.wall);
      linkProcessor.push_back(linkTime.processor);
      gaps.push_back(Milliseconds(now - last));
      const zv::ThreadTimes threadsNow = zv::ThreadTimesOfThisProcess();
      const zv::ThreadTimes threads{threadsNow.runningMs - threadsBefore.runningMs,
                                    threadsNow.waitingMs - threadsBefore.waitingMs};
      threadsBefore = threadsNow;
      (gaps.back() > 50 ? waitedLong : waitedShort).push_back(std::max(0.0, threads.waitingMs));
      FrameKind kind = FrameKind::KeptLast;
      if (form.FramesDrawn() > drawnSoFar) {
        if (TheDevice().BackdropsRestored() > putBackSoFar) kind = FrameKind::PutBack;
        else kind = TheDevice().BackdropsKept() > keptSoFar ? FrameKind::DrawnAndKept : FrameKind::Drawn;
      }
      byKind[kind].first.push_back(gaps.back());
      byKind[kind].second.push_back(std::max(0.0, threads.runningMs));
      drawnSoFar = form.FramesDrawn();
      putBackSoFar = TheDevice().BackdropsRestored();
      keptSoFar = TheDevice().BackdropsKept();
      KeepLongest(longest, {gaps.back(), kind, parts, threads, plies, linkTime.searchStarted});
      last = now;
      if (form.Game.SideToMove() != side) {
        side = form.Game.SideToMove();
        ++plies;
      }
    }
    const int passes = static_cast<int>(gaps.size());
    const int drawn = form.FramesDrawn() - drawnBefore;
    const int putBack = TheDevice().BackdropsRestored() - putBackBefore;
    const int resting = form.PassesAtRest() - restingBefore;
    const auto over50 = std::count_if(gaps.begin(), gaps.end(), [](double gap) { return gap > 50; });
    char text[300];
    std::snprintf(text, sizeof text, "plies: %d   seconds: %.1f\n", plies,
                  std::chrono::duration<double>(Clock::now() - start).count());
    out << text;
    // A pass whose picture would not change shows the last picture again
    // and draws nothing.
    out << "frames: " << passes << " - " << drawn - putBack << " drawn, " << putBack
        << " put back from the kept picture, " << resting << " kept the last picture\n";
    std::snprintf(text, sizeof text,
                  "longest frame gap: %.1f ms\n99th percentile frame gap: %.1f ms\n"
                  "frame gaps over 50 ms: %td\n",
                  Longest(gaps), Percentile99(gaps), over50);
    out << text;
    // Whether a long frame was long by its own work or because other
    // programs had the processors: the scheduler's count of its threads.
    std::snprintf(text, sizeof text,
                  "waiting for a processor: %.1f ms a frame in the gaps over 50 ms, %.1f ms in the "
                  "others\n",
                  Mean(waitedLong), Mean(waitedShort));
    out << text << "frames by kind: count, gap mean / longest, threads on a processor mean / most:\n";
    for (const auto& [kind, figures] : byKind) {
      const auto& [kindGaps, processor] = figures;
      std::snprintf(text, sizeof text, "  %s: %zu, %.1f / %.1f ms, %.1f / %.1f ms\n", KindText(kind),
                    kindGaps.size(), Mean(kindGaps), Longest(kindGaps), Mean(processor),
                    Longest(processor));
      out << text;
    }
    out << "the longest frames:\n";
    for (const FrameRecord& frame : longest) {
      std::snprintf(text, sizeof text,
                    "  %.1f ms at ply %d, %s%s; threads %.1f ms on a processor, %.1f ms waiting "
                    "for one; ",
                    frame.gap, frame.ply + 1, KindText(frame.kind),
                    frame.searchStarted ? ", an engine search started in it" : "", frame.threads.runningMs,
                    frame.threads.waitingMs);
      out << text << PartsText(frame.parts) << "\n";
    }
    std::snprintf(text, sizeof text, "first frame (the introduction screen): %.1f ms\n", firstFrame);
    out << text;
    std::snprintf(text, sizeof text,
                  "longest time in the engine links in a frame: %.2f ms (99th percentile %.2f ms), "
                  "processor time %.2f ms\n",
                  Longest(linkWall), Percentile99(linkWall), Longest(linkProcessor));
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
