/*
 * Runs the whole game with a bench engine in a 1280x720 window with the frame cap on, and measures
 * the processor share first in the introduction menu, then on the White view of the board. RunFor
 * calls Form1::Pass until the wall time is reached, counting the passes and the frames drawn
 * meanwhile. Each measured run follows a one-second run, so the first frames' drawing is not
 * counted. The bench ends by sending "ExitZorvane"; the ShellEnded catch finishes the shutdown
 * with status 0.
 */
#include "shell/idle_bench.h"

#include <chrono>
#include <ctime>
#include <iomanip>
#include <iostream>

#include "shell/bench_engine.h"
#include "shell/desktop_platform.h"
#include "shell/form.h"

namespace {

using Clock = std::chrono::steady_clock;

struct IdleRun {
  // The processor seconds divided by wall seconds can pass 100 when several threads run at once.
  double share = 0;  // percent of one core
  int passes = 0;
  int drawn = 0;
};

// Passes for `seconds` of wall time (a monotonic clock) and the processor
// time the whole process took meanwhile.
IdleRun RunFor(Form1& form, double seconds) {
  const int drawnBefore = form.FramesDrawn();
  const Clock::time_point start = Clock::now();
  const std::clock_t processorStart = std::clock();
  IdleRun run;
  double wall = 0;
  // Wall starts at 0, so at least one pass runs for any positive duration.
  while (wall < seconds) {
    form.Pass();
    ++run.passes;
    wall = std::chrono::duration<double>(Clock::now() - start).count();
  }
  const double processor = static_cast<double>(std::clock() - processorStart) / CLOCKS_PER_SEC;
  // For example, 0.5 s of processor time over 10 s of wall time gives 5.00%.
  run.share = 100.0 * processor / wall;
  run.drawn = form.FramesDrawn() - drawnBefore;
  return run;
}

void Print(std::ostream& out, const char* where, const IdleRun& run) {
  out << "processor share at rest (" << where << "): " << std::fixed << std::setprecision(2)
      << run.share << "%\n";
}

void PrintPasses(std::ostream& out, const char* where, const IdleRun& run) {
  // Passes not drawn are the ones that waited for the next frame.
  out << "passes (" << where << "): " << run.passes << " - " << run.drawn << " drawn, "
      << run.passes - run.drawn << " with nothing to draw\n";
}

}  // namespace

int RunIdleBench(double seconds, std::ostream& out) {
  WindowOptions window;
  window.fullscreen = false;
  window.width = 1280;
  window.height = 720;
  window.frameCap = true;
  // The platform's log lines are discarded.
  DesktopPlatform platform(window, [](const std::string&) {});
  Form1 form(platform, [](zv::LogFile&) { return std::make_unique<BenchEngine>(); });
  form.KeepNoPlayerFiles();
  try {
    form.StartUp();  // the introduction menu
    RunFor(form, 1);  // settle: the first frames draw
    const IdleRun menu = RunFor(form, seconds);
    form.ExecuteCommand("GameMode SetViewWhite");
    RunFor(form, 1);
    const IdleRun board = RunFor(form, seconds);
    // The board is printed first, though it was measured second.
    Print(out, "board", board);
    Print(out, "menu", menu);
    PrintPasses(out, "board", board);
    PrintPasses(out, "menu", menu);
    form.ExecuteCommand("ExitZorvane");
  } catch (const ShellEnded&) {
    form.FinishShutdown();
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "zorvane: " << e.what() << "\n";
    form.FinishShutdown();
    return 1;
  }
  return 0;
}
