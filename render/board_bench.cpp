#include "render/board_bench.h"

#include <chrono>
#include <cmath>
#include <ostream>

#include "platform/device.h"
#include "render/spielfeld.h"
#include "render/texture_table.h"
#include "render/tube.h"

namespace {

// Stand-ins for the 32 figures: stacks of short tubes on the start squares.
void DrawFigures() {
  const TextureRef skin = TextureByColorIndex(6);
  for (int side = 0; side < 2; ++side)
    for (int rank = 0; rank < 2; ++rank)
      for (int file = 0; file < 8; ++file) {
        const float x = file + 0.5f, z = side ? 7.5f - rank : 0.5f + rank;
        DrawFieldCollection figure;
        for (int part = 0; part < 30; ++part) {
          const float y = part * 0.03f;
          AddTube(figure, {x, y, z}, 0.2f, {x + 0.01f, y + 0.03f, z}, 0.18f, skin, 6, 6);
        }
        figure.Draw();
      }
}

// The view of the white player (heading 0, pitch -45 degrees), turned by
// `heading` radians.
void SetBenchView(float heading = 0) {
  SetFog(8.0f, 32.0f, 13158600, 0.004f);
  const Vector3 eye{4, 7.2495832f, -4.5504217f};
  SetCamera(eye, {eye.x + std::sin(heading), eye.y + std::sin(-0.785398f),
                  eye.z + std::cos(heading)});
}

void DrawFrame(const SpielFeld* board, Window* window, bool figures = false) {
  Device& d = TheDevice();
  d.Clear(0xFF000000u, 1.0f);
  d.BeginScene();
  d.SetVertexFormat(VertexFormat::Textured);
  // The board is the backdrop, as in the game.
  d.BeginBackdrop();
  if (board) board->Draw();
  d.EndBackdrop();
  if (figures) DrawFigures();
  d.EndScene();
  if (!window) {
    d.Present();
    return;
  }
  window->Present();
  WindowEvent ignored;
  while (window->PollEvent(ignored)) {
  }
}

BoardBenchResult Measure(const SpielFeld* board, Window* window, int frames, std::ostream& out,
                         bool figures = false, BenchCamera camera = BenchCamera::Still) {
  if (window) window->SetFrameCap(false);
  for (int i = 0; i < 3; ++i) DrawFrame(board, window, figures);  // warm up, board to the GPU
  const int restoredBefore = TheDevice().BackdropsRestored();
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) {
    // A turning camera: the board's picture changes every frame.
    if (camera == BenchCamera::Turning) SetBenchView(0.001f * static_cast<float>(i % 2 + 1));
    DrawFrame(board, window, figures);
  }
  auto end = std::chrono::steady_clock::now();
  if (window) window->SetFrameCap(true);

  // A frame whose board came back from the kept picture is not drawn anew:
  // the figures say which kind they are.
  const int putBack = TheDevice().BackdropsRestored() - restoredBefore;
  BoardBenchResult result{frames, std::chrono::duration<double>(end - start).count()};
  out << "frames per second: " << result.FramesPerSecond() << "\n"
      << "milliseconds per frame: " << result.MillisecondsPerFrame() << "\n"
      << "frames: " << frames << " - " << frames - putBack << " drawn, " << putBack
      << " put back from the kept picture\n";
  return result;
}

}  // namespace

BoardBenchResult RunBoardBench(Window& window, int frames, std::ostream& out, BenchCamera camera) {
  SpielFeld board;
  SetBenchView();
  return Measure(&board, &window, frames, out, false, camera);
}

BoardBenchResult RunBoardBench(int frames, std::ostream& out) {
  SpielFeld board;
  SetBenchView();
  return Measure(&board, nullptr, frames, out);
}

BoardBenchResult RunFigureStreamBench(Window& window, int frames, std::ostream& out) {
  SpielFeld board;
  SetBenchView();
  return Measure(&board, &window, frames, out, true);
}

BoardBenchResult RunEmptyFrameBench(Window& window, int frames, std::ostream& out) {
  return Measure(nullptr, &window, frames, out);
}
