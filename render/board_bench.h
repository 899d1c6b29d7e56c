#pragma once
// The board benchmark: draws the board (from the white player's view, with
// the game's fog) for a number of frames with the frame cap off and reports
//   frames per second: X
//   milliseconds per frame: Y
// The board's list and texture files are read from the current folder.

#include <iosfwd>

#include "platform/window.h"

struct BoardBenchResult {
  int frames = 0;
  double seconds = 0;
  double FramesPerSecond() const { return seconds > 0 ? frames / seconds : 0; }
  double MillisecondsPerFrame() const { return frames > 0 ? 1000 * seconds / frames : 0; }
};

// A still camera lets the device put back the board's kept picture (as in the
// game while the camera rests); a turning one changes the view a little every
// frame, so every frame draws the board.
enum class BenchCamera { Still, Turning };

// Runs the benchmark on `window` (whose device is TheDevice()) and prints the
// two lines to `out`. The frame cap is switched back on afterwards. Throws
// std::runtime_error when the board's files cannot be read.
BoardBenchResult RunBoardBench(Window& window, int frames, std::ostream& out,
                               BenchCamera camera = BenchCamera::Still);
// The same on TheDevice() alone, for a caller that holds no Window (the
// device presents; the caller has switched the frame cap off).
BoardBenchResult RunBoardBench(int frames, std::ostream& out);

// The board with 32 figure-sized meshes (30 tube bands each) rebuilt and
// drawn every frame, as the armies do: the cost of streaming many small
// strips.
BoardBenchResult RunFigureStreamBench(Window& window, int frames, std::ostream& out);

// The same frames without the board (clear and present only): what the
// window system's presenting alone costs, to read the board's figure against.
BoardBenchResult RunEmptyFrameBench(Window& window, int frames, std::ostream& out);
