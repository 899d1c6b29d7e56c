#include "shell/game_bench.h"

#include <chrono>
#include <ctime>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <stdexcept>
#include <string>

#include "platform/device.h"
#include "platform/process_memory.h"
#include "platform/screenshot.h"
#include "shell/bench_engine.h"
#include "shell/desktop_platform.h"
#include "shell/form.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) {
  return std::chrono::duration<double>(Clock::now() - since).count();
}

// Frames of a measured run: how many, and how many of them put their
// backdrop (the board and the figures at rest) back from the device's kept
// picture instead of drawing it.
struct FrameCount {
  int frames = 0;
  int putBack = 0;
};

// Runs `passes` and counts what the device did meanwhile.
template <typename Passes>
FrameCount CountFrames(Passes passes) {
  const int restoredBefore = TheDevice().BackdropsRestored();
  FrameCount count;
  count.frames = passes();
  count.putBack = TheDevice().BackdropsRestored() - restoredBefore;
  return count;
}

void PrintFrames(std::ostream& out, const char* run, const FrameCount& c) {
  out << "frames (" << run << "): " << c.frames << " - " << c.frames - c.putBack << " drawn, "
      << c.putBack << " put back from the kept picture\n";
}

// With ZORVANE_BENCH_SHOTS naming a folder, the bench saves a picture of
// each run it measures there (bench-at-rest.png, bench-camera-turning.png,
// bench-capture-scene.png): the same frames every time, to compare the
// pictures of two builds.
class BenchShots {
 public:
  explicit BenchShots(Form1& form) {
    if (const char* folder = std::getenv("ZORVANE_BENCH_SHOTS")) folder_ = folder;
    if (folder_.empty()) return;
    form.FrameDrawn = [this](int) {
      if (pending_.empty()) return;
      SaveScreenshot(TheDevice(), folder_ + "/bench-" + pending_ + ".png");
      pending_.clear();
    };
  }
  // The next frame drawn is saved under `name`.
  void Next(const std::string& name) {
    if (!folder_.empty()) pending_ = name;
  }

 private:
  std::string folder_, pending_;
};

}  // namespace

void PlayAndRun(Form1& form, const ScriptedMove& m, int& passes, double& seconds,
                const std::function<void(int)>& beforePass) {
  const int16_t side = form.Game.SideToMove();
  form.Cursor.X = static_cast<int16_t>(m.fx);
  form.Cursor.Y = static_cast<int16_t>(m.fy);
  form.EnterOnBoard();
  form.Cursor.X = static_cast<int16_t>(m.tx);
  form.Cursor.Y = static_cast<int16_t>(m.ty);
  form.EnterOnBoard();
  if (form.Game.SideToMove() == side)
    throw std::runtime_error("the scripted move from square (" + std::to_string(m.fx) + ", " +
                             std::to_string(m.fy) + ") to (" + std::to_string(m.tx) + ", " +
                             std::to_string(m.ty) + ") was refused");
  Clock::time_point start = Clock::now();
  passes = 0;
  while (form.AnyFigureBusy() && passes < 100000) {
    if (beforePass) beforePass(passes);
    form.Pass();
    ++passes;
  }
  seconds = Seconds(start);
}

WindowOptions BenchWindow() {
  WindowOptions window;
  window.fullscreen = false;
  window.width = 1280;
  window.height = 720;
  window.frameCap = false;
  return window;
}

int RunGameBench(std::ostream& out) {
  DesktopPlatform platform(BenchWindow(), [](const std::string&) {});
  Form1 form(platform, [](zv::LogFile&) { return std::make_unique<BenchEngine>(); });
  form.KeepNoPlayerFiles();
  try {
    form.StartUp();
    form.ExecuteCommand("GameMode SetViewWhite");
    form.View.MouseCamera = false;
    form.Figures.Random.seed(20261212);
    // Every pass draws, also at rest: what a player gets while the pointer
    // moves over the board (a game left alone draws nothing, see
    // RunIdleBench).
    form.DrawEveryPass = true;
    // Window, device, textures, army data and menus, before anything is drawn.
    const double startUpPeak = zv::PeakResidentMegabytes();
    BenchShots shots(form);
    for (int i = 0; i < 30; ++i) form.Pass();  // warm up: every figure built once
    shots.Next("at-rest");
    const int restFrames = 300;
    Clock::time_point start = Clock::now();
    std::clock_t processorStart = std::clock();
    const FrameCount restCount = CountFrames([&] {
      for (int i = 0; i < restFrames; ++i) form.Pass();
      return restFrames;
    });
    double rest = restFrames / Seconds(start);
    // Processor time (the renderer's threads included) does not depend on
    // how busy the machine is.
    double processorMs = 1000.0 * static_cast<double>(std::clock() - processorStart) /
                         CLOCKS_PER_SEC / restFrames;
    // The same figures with the camera turning a little every frame: nothing
    // of the picture can be put back, everything is drawn.
    const int turningFrames = 100;
    start = Clock::now();
    processorStart = std::clock();
    const FrameCount turningCount = CountFrames([&] {
      for (int i = 0; i < turningFrames; ++i) {
        form.View.ViewAlpha = (i % 2) ? 0.1f : -0.1f;
        if (i == 1) shots.Next("camera-turning");
        form.Pass();
      }
      return turningFrames;
    });
    double turning = turningFrames / Seconds(start);
    double turningProcessorMs = 1000.0 * static_cast<double>(std::clock() - processorStart) /
                                CLOCKS_PER_SEC / turningFrames;
    form.ExecuteCommand("SetViewWhite");
    const ScriptedMove script[] = {
        {4, 1, 4, 3, false}, {4, 6, 4, 4, false}, {6, 0, 5, 2, false}, {1, 7, 2, 5, false},
        {5, 0, 2, 3, false}, {6, 7, 5, 5, false}, {4, 0, 6, 0, false},  // castling
        {3, 6, 3, 4, false}, {4, 3, 3, 4, true},                        // exd5: the capture
        {4, 4, 4, 3, false}, {3, 1, 3, 3, false}, {4, 3, 3, 2, false},  // ...exd3 e.p.
    };
    int capturePasses = 0;
    double captureSeconds = 0;
    FrameCount captureCount;
    for (const ScriptedMove& m : script) {
      int passes = 0;
      double seconds = 0;
      const FrameCount count = CountFrames([&] {
        PlayAndRun(form, m, passes, seconds, [&](int pass) {
          if (m.measured && pass == 100) shots.Next("capture-scene");  // the first blow
        });
        return passes;
      });
      if (m.measured) {
        capturePasses = passes;
        captureSeconds = seconds;
        captureCount = count;
      }
    }
    double capture = captureSeconds > 0 ? capturePasses / captureSeconds : 0;
    out << "frames per second (at rest): " << rest << "\n";
    out << "frames per second (capture scene): " << capture << "\n";
    out << "frames per second (camera turning): " << turning << "\n";
    out << "processor milliseconds per frame (at rest): " << processorMs << "\n";
    out << "processor milliseconds per frame (camera turning): " << turningProcessorMs << "\n";
    PrintFrames(out, "at rest", restCount);
    PrintFrames(out, "capture scene", captureCount);
    PrintFrames(out, "camera turning", turningCount);
    // The whole scripted game has been played: the most it ever held.
    out << "peak memory: " << static_cast<int>(zv::PeakResidentMegabytes() + 0.5) << " MB\n";
    out << "peak memory before the first frame: " << static_cast<int>(startUpPeak + 0.5) << " MB\n";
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
