#include "render/board_bench.h"

#include <chrono>
#include <cmath>
#include <ostream>

#include "platform/device.h"
#include "render/spielfeld.h"
#include "render/texture_table.h"

namespace {

void DrawFrame(const SpielFeld* board, Window& window) {
  Device& d = TheDevice();
  d.Clear(0xFF000000u, 1.0f);
  d.BeginScene();
  d.SetVertexFormat(VertexFormat::Textured);
  if (board) board->Draw();
  d.EndScene();
  window.Present();
  WindowEvent ignored;
  while (window.PollEvent(ignored)) {
  }
}

BoardBenchResult Measure(const SpielFeld* board, Window& window, int frames, std::ostream& out) {
  window.SetFrameCap(false);
  for (int i = 0; i < 3; ++i) DrawFrame(board, window);  // warm up, keep the board on the GPU
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) DrawFrame(board, window);
  auto end = std::chrono::steady_clock::now();
  window.SetFrameCap(true);

  BoardBenchResult result{frames, std::chrono::duration<double>(end - start).count()};
  out << "frames per second: " << result.FramesPerSecond() << "\n"
      << "milliseconds per frame: " << result.MillisecondsPerFrame() << "\n";
  return result;
}

}  // namespace

BoardBenchResult RunBoardBench(Window& window, int frames, std::ostream& out) {
  SpielFeld board;
  SetFog(8.0f, 32.0f, 13158600, 0.004f);
  // The view of the white player: heading 0, pitch -45 degrees.
  const Vector3 eye{4, 7.2495832f, -4.5504217f};
  SetCamera(eye, {eye.x, eye.y + std::sin(-0.785398f), eye.z + 1});

  return Measure(&board, window, frames, out);
}

BoardBenchResult RunEmptyFrameBench(Window& window, int frames, std::ostream& out) {
  return Measure(nullptr, window, frames, out);
}
