// boardbench: draws the board alone for a number of frames with the frame
// cap off and prints frames per second and milliseconds per frame.
//
//   boardbench [--frames N] [--windowed WIDTHxHEIGHT] [--game FOLDER]
//              [--empty | --figures | --turning]
//
// --empty measures frames without the board (clearing and presenting only);
// --figures adds 32 figure-sized meshes rebuilt and streamed every frame;
// --turning turns the camera a little every frame, so the board is drawn
// every frame instead of being put back from the kept picture.
// Defaults: 500 frames, a 1280x720 window, the build's game folder.

#include <filesystem>
#include <iostream>
#include <string>

#include "platform/sdl/sdl_window.h"
#include "render/board_bench.h"
#include "render/texture_table.h"

int main(int argc, char** argv) {
  int frames = 500;
  WindowOptions options;
  options.fullscreen = false;
  std::string game = ZV_GAME_DIR;
  bool empty = false, figures = false, turning = false;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    bool hasValue = i + 1 < argc;
    if (arg == "--frames" && hasValue) {
      frames = std::atoi(argv[++i]);
    } else if (arg == "--windowed" && hasValue) {
      auto size = ParseWindowSize(argv[++i]);
      if (!size) {
        std::cerr << "boardbench: --windowed wants WIDTHxHEIGHT, not " << argv[i] << "\n";
        return 2;
      }
      options.width = size->first;
      options.height = size->second;
    } else if (arg == "--empty") {
      empty = true;
    } else if (arg == "--figures") {
      figures = true;
    } else if (arg == "--turning") {
      turning = true;
    } else if (arg == "--game" && hasValue) {
      game = argv[++i];
    } else {
      std::cerr << "usage: boardbench [--frames N] [--windowed WIDTHxHEIGHT] [--game FOLDER] [--empty | --figures | --turning]\n";
      return 2;
    }
  }
  if (frames < 1) {
    std::cerr << "boardbench: --frames wants a positive number\n";
    return 2;
  }
  try {
    std::filesystem::current_path(game);
    auto window = OpenWindow(options);
    if (empty)
      RunEmptyFrameBench(*window, frames, std::cout);
    else if (figures) {
      LoadTextures();
      RunFigureStreamBench(*window, frames, std::cout);
    }
    else
      RunBoardBench(*window, frames, std::cout,
                    turning ? BenchCamera::Turning : BenchCamera::Still);
    ShutdownDirectX();
  } catch (const std::exception& e) {
    std::cerr << "boardbench: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
