#pragma once
// The game's speed benchmark: the whole game (board, both armies, the
// main loop) in a 1280x720 window with the frame cap off, first with all
// 32 figures at rest, then with the camera turning a little every frame (so
// that every frame draws everything), then through a scripted opening with
// quiet moves, castling, a capture and an en passant, played with a fixed
// seed. Prints
//   frames per second (at rest): X
//   frames per second (capture scene): Y
//   frames per second (camera turning): Z
//   processor milliseconds per frame (at rest): W
//   frames (at rest): N - D drawn, P put back from the kept picture
//   (the same for the capture scene and the camera turning)
//   peak memory: M MB
// and returns the process status.

#include <functional>
#include <iosfwd>

#include "platform/window.h"

class Form1;

int RunGameBench(std::ostream& out);

// One move of the benchmark's script, from (fx, fy) to (tx, ty).
struct ScriptedMove {
  int fx, fy, tx, ty;
  bool measured;  // the capture scene
};

// Plays the move as Enter on the board would and runs passes until the
// figures are at rest; returns the passes and their seconds. A move the
// rules refuse throws std::runtime_error naming it: the figures would stand
// still and the benchmark would measure nothing (and exit with status 1).
// `beforePass`, when given, is told the number of each pass before it runs.
void PlayAndRun(Form1& form, const ScriptedMove& m, int& passes, double& seconds,
                const std::function<void(int)>& beforePass = {});

// The benchmarks' window: 1280x720, not full screen, no frame cap.
WindowOptions BenchWindow();
