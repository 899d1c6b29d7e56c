// zorvane: the game. Without options it starts full screen in its own
// folder. Options (each may be given once):
//   --windowed WIDTHxHEIGHT  a window of that size instead of full screen
//   --no-frame-cap           draw as fast as possible (no vsync, no cap)
//   --screenshot FILE        save the first frames' picture (".bmp" or PNG)
//   --game-dir FOLDER        run in that game folder instead of the program's
//   --bench                  the game's speed benchmark (frames per second)
//   --bench-engines MOVES    frame gaps of a game between two engine programs
//   --bench-frames N         the board's speed benchmark over N frames
//   --bench-idle SECONDS     the processor share of the game left alone
//   --replay FILE.pgn        watch a game of the file (the list of its games
//                            when it holds several)
//   --game N                 with --replay: watch its game N (from 1)
//   --pose-sheet NAME OUT.png           draw army data set NAME's stand poses
//   --strip NAME SCRIPT OUT.png         draw frames of a move script
// Tools sharing the program's code add their options to the table below.

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "figures/viewer.h"
#include "platform/device.h"
#include "platform/screenshot.h"
#include "platform/sdl/sdl_window.h"
#include "render/board_bench.h"
#include "render/texture_table.h"
#include "shell/desktop_platform.h"
#include "shell/form.h"
#include "shell/engine_game_bench.h"
#include "shell/game_choice.h"
#include "text/text.h"
#include "shell/game_bench.h"
#include "shell/game_folder.h"
#include "shell/idle_bench.h"
#include "shell/stop_signals.h"

namespace {

struct ProgramOptions {
  WindowOptions window;
  std::string screenshot;
  std::string gameFolder = ProgramFolder();
  std::string replayFile;
  int replayGame = 0;  // 0: the only game, or the list of the file's games
  // Set by an option that runs a tool instead of the game.
  std::function<int(const ProgramOptions&)> tool;
};

struct Option {
  const char* name;
  int values;  // how many words follow the option
  const char* help;
  std::function<bool(ProgramOptions&, const std::vector<std::string>&)> apply;
};

// Runs a picture tool in a window of its own (1280x720 unless --windowed).
int RunInWindow(WindowOptions window, const std::function<int()>& tool) {
  if (window.fullscreen) window = WindowOptions{false, 1280, 720, false, window.title};
  window.frameCap = false;
  try {
    auto opened = OpenWindow(window);
    const int status = tool();
    ShutdownDirectX();
    return status;
  } catch (const std::exception& e) {
    std::cerr << "zorvane: " << e.what() << "\n";
    return 1;
  }
}

const std::vector<Option>& Options() {
  static const std::vector<Option> options = {
      {"--windowed", 1, "WIDTHxHEIGHT  a window of that size instead of full screen",
       [](ProgramOptions& o, const std::vector<std::string>& v) {
         auto size = ParseWindowSize(v[0]);
         if (!size) return false;
         o.window.fullscreen = false;
         o.window.width = size->first;
         o.window.height = size->second;
         return true;
       }},
      {"--no-frame-cap", 0, "draw as fast as possible",
       [](ProgramOptions& o, const std::vector<std::string>&) {
         o.window.frameCap = false;
         return true;
       }},
      {"--screenshot", 1, "FILE  save the picture once the game has started",
       [](ProgramOptions& o, const std::vector<std::string>& v) {
         o.screenshot = std::filesystem::absolute(v[0]).string();  // before the folder changes
         return true;
       }},
      {"--game-dir", 1, "FOLDER  the game folder to run in",
       [](ProgramOptions& o, const std::vector<std::string>& v) {
         o.gameFolder = v[0];
         return true;
       }},
      {"--replay", 1, "FILE.pgn  watch a game of the file (the list of its games if it has several)",
       [](ProgramOptions& o, const std::vector<std::string>& v) {
         o.replayFile = std::filesystem::absolute(v[0]).string();  // before the folder changes
         return true;
       }},
      {"--game", 1, "N  with --replay: watch the file's game N (from 1)",
       [](ProgramOptions& o, const std::vector<std::string>& v) {
         double n = 0;
         if (!zv::ReadNumber(v[0], n) || n < 1 || n > 1e6 || n != static_cast<int>(n)) return false;
         o.replayGame = static_cast<int>(n);
         return true;
       }},
      {"--pose-sheet", 2, "NAME OUT.png  draw the stand poses of army data set NAME and exit",
       [](ProgramOptions& o, const std::vector<std::string>& v) {
         const std::string out = std::filesystem::absolute(v[1]).string();
         o.tool = [name = v[0], out](const ProgramOptions& options) {
           return RunInWindow(options.window, [&] { return zv::RunPoseSheet(name, out); });
         };
         return true;
       }},
      {"--strip", 3, "NAME SCRIPT OUT.png  draw frames of a move script and exit",
       [](ProgramOptions& o, const std::vector<std::string>& v) {
         const std::string out = std::filesystem::absolute(v[2]).string();
         o.tool = [name = v[0], script = v[1], out](const ProgramOptions& options) {
           return RunInWindow(options.window, [&] { return zv::RunStrip(name, script, out); });
         };
         return true;
       }},
      {"--bench", 0, "the game's speed benchmark",
       [](ProgramOptions& o, const std::vector<std::string>&) {
         o.tool = [](const ProgramOptions&) { return RunGameBench(std::cout); };
         return true;
       }},
      {"--bench-idle", 1, "SECONDS  the processor share of the game left alone",
       [](ProgramOptions& o, const std::vector<std::string>& v) {
         const double seconds = std::atof(v[0].c_str());
         if (!(seconds > 0 && seconds <= 3600)) return false;
         o.tool = [seconds](const ProgramOptions&) { return RunIdleBench(seconds, std::cout); };
         return true;
       }},
      {"--bench-engines", 1, "MOVES  frame gaps of a game of MOVES moves between two engine programs",
       [](ProgramOptions& o, const std::vector<std::string>& v) {
         const int moves = std::atoi(v[0].c_str());
         if (moves <= 0) return false;
         o.tool = [moves](const ProgramOptions&) { return RunEngineGameBench(std::cout, moves); };
         return true;
       }},
      {"--bench-frames", 1, "N  the board's speed benchmark over N frames",
       [](ProgramOptions& o, const std::vector<std::string>& v) {
         int frames = std::atoi(v[0].c_str());
         if (frames <= 0) return false;
         o.tool = [frames](const ProgramOptions& options) {
           WindowOptions window = options.window;
           window.frameCap = false;
           std::unique_ptr<Window> w = OpenWindow(window);
           RunBoardBench(*w, frames, std::cout);
           return 0;
         };
         return true;
       }},
  };
  return options;
}

void PrintUsage() {
  std::cerr << "usage: zorvane [options]\n";
  for (const Option& o : Options()) std::cerr << "  " << o.name << " " << o.help << "\n";
}

// False (after a message) for an unknown option or a bad value.
bool ParseOptions(int argc, char** argv, ProgramOptions& options) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    const Option* match = nullptr;
    for (const Option& o : Options())
      if (arg == o.name) match = &o;
    if (!match) {
      std::cerr << "zorvane: unknown option " << arg << "\n";
      return false;
    }
    if (i + match->values >= argc) {
      std::cerr << "zorvane: " << arg << " needs " << match->values << " value(s)\n";
      return false;
    }
    std::vector<std::string> values(argv + i + 1, argv + i + 1 + match->values);
    i += match->values;
    if (!match->apply(options, values)) {
      std::cerr << "zorvane: bad value for " << arg << "\n";
      return false;
    }
  }
  return true;
}

// Checks the game a --replay option names before any window opens: false,
// after a message naming the file, the game, the move number and the move,
// when it cannot be watched. A file of several games without --game is
// offered as a list; its games that cannot be read are named here and show
// the same message again when chosen.
bool CheckReplayRequest(ProgramOptions& options) {
  std::string error;
  const std::vector<GameChoiceEntry> entries = GamesInFile(options.replayFile, error);
  if (entries.empty()) {
    std::cerr << "zorvane: " << error << "\n";
    return false;
  }
  if (options.replayGame == 0 && entries.size() == 1) options.replayGame = 1;
  if (options.replayGame > 0) {
    const LoadedGame loaded = LoadChosenGame(options.replayFile, options.replayGame);
    if (!loaded.Game) std::cerr << "zorvane: " << loaded.Error << "\n";
    return loaded.Game.has_value();
  }
  int readable = 0;
  for (const GameChoiceEntry& entry : entries) {
    const LoadedGame loaded = LoadChosenGame(entry.File, entry.Number);
    if (loaded.Game) ++readable;
    else std::cerr << "zorvane: " << loaded.Error << "\n";
  }
  return readable > 0;
}

}  // namespace

int main(int argc, char** argv) {
  ProgramOptions options;
  if (!ParseOptions(argc, argv, options)) {
    PrintUsage();
    return 2;
  }
  if (options.replayGame > 0 && options.replayFile.empty()) {
    std::cerr << "zorvane: --game needs --replay FILE.pgn\n";
    return 2;
  }
  if (!options.replayFile.empty() && !CheckReplayRequest(options)) return 1;
  try {
    EnterGameFolder(options.gameFolder);
    if (options.tool) return options.tool(options);
  } catch (const std::exception& e) {
    std::cerr << "zorvane: " << e.what() << "\n";
    return 1;
  }
  InstallStopSignals();
  Form1* game = nullptr;
  DesktopPlatform platform(options.window, [&game](const std::string& line) {
    if (game) game->Log(line);
  });
  Form1 form(platform);
  game = &form;
  if (!options.replayFile.empty())
    form.ReplayAtStart = Form1::ReplayRequest{options.replayFile, options.replayGame};
  if (!options.screenshot.empty()) {
    // The first frames are drawn whether they change or not, so that the
    // third exists to be saved.
    form.DrawEveryPass = true;
    form.FrameDrawn = [&form, file = options.screenshot](int frame) {
      if (frame != 3) return;
      SaveScreenshot(TheDevice(), file);
      form.DrawEveryPass = false;
    };
  }
  return form.Load();
}
