// zv_menushots GAME_DIR OUTPUT_DIR WIDTHxHEIGHT [--focus=N] [--pointer=X,Y]
//              [--result=TEXT] [MENU...]
// Draws each menu of the game folder (all shipped menus by default) filling
// a window of the given size, as the game shows them, and writes
// OUTPUT_DIR/menu_<name>_<W>x<H>.png. --focus=N moves the keyboard's focus
// N steps on (Down N times) and --pointer puts the pointer at (X, Y) in
// screen units, so the lit widgets can be looked at; the file name then ends
// in _focusN and _pointer. --result gives the text "${result}" shows
// (default "White wins by checkmate"). The name "board" instead draws the
// board with choice k of all four board lists, for every k, from White's
// view and from the start view (board_<k>_<view>_<W>x<H>.png). Needs a
// display (xvfb-run -a works).
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "menu/menu.h"
#include "menu/menu_host.h"
#include "platform/screenshot.h"
#include "platform/sdl/sdl_window.h"
#include "render/spielfeld.h"
#include "render/texture_table.h"

namespace {

// Settings at their start values; commands are only printed.
class PreviewHost : public MenuHost {
 public:
  void ExecuteCommand(const std::string& line) override { std::printf("  command: %s\n", line.c_str()); }
  double GetSetting(const std::string& key) override {
    const auto it = values_.find(key);
    return it == values_.end() ? 0.0 : it->second;
  }
  void SetSetting(const std::string& key, float value) override { values_[key] = value; }
  std::int32_t VolumeLong() override { return 0; }
  std::optional<std::string> GetText(const std::string& name) override {
    if (name == "result") return result;
    return std::nullopt;
  }
  std::string result = "White wins by checkmate";

 private:
  std::map<std::string, double> values_ = {
      {"gamespeed", 0.5},        {"MouseSensitivity", 0.5}, {"soundvolume", 1},
      {"usemouseforcamera", -1}, {"usemouseformoves", -1},  {"blackengineindex", 1}};
};

// The board with every set of choices, from White's view and from the view
// a game starts with, in the game's fog.
void BoardShots(const std::filesystem::path& out, const std::string& size) {
  SetFog(8.0f, 32.0f, 13158600, 0.004f);
  SpielFeld board;
  struct View {
    const char* name;
    Vector3 eye, at;
  };
  const View views[] = {{"white", MakeVector(4.0f, 7.2495832f, -4.5504217f), MakeVector(4.0f, 6.5424764f, -3.8433149f)},
                        {"start", MakeVector(4.0f, 2.0f, -6.0f), MakeVector(4.0f, 2.0f, -5.0f)}};
  for (int k = 0; k < 4; ++k) {
    board.SetColorsByIndex(int16_t(k), int16_t(k), int16_t(k), int16_t(k));
    for (const View& v : views) {
      Device& device = TheDevice();
      SetCamera(v.eye, v.at);
      device.Clear(0xFF000000u, 1.0f);
      device.BeginScene();
      device.SetVertexFormat(VertexFormat::Textured);
      board.Draw();
      device.EndScene();
      const std::string file =
          (out / ("board_" + std::to_string(k) + "_" + v.name + "_" + size + ".png")).string();
      SaveScreenshot(device, file);
      std::printf("%s\n", file.c_str());
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s GAME_DIR OUTPUT_DIR WIDTHxHEIGHT [MENU...]\n", argv[0]);
    return 2;
  }
  const auto size = ParseWindowSize(argv[3]);
  if (!size) {
    std::fprintf(stderr, "zv_menushots: bad size %s\n", argv[3]);
    return 2;
  }
  std::vector<std::string> names;
  int focusSteps = 0;
  std::optional<std::pair<float, float>> pointer;
  PreviewHost host;
  for (int i = 4; i < argc; ++i) {
    const std::string arg = argv[i];
    float x = 0, y = 0;
    if (arg.rfind("--focus=", 0) == 0) {
      focusSteps = std::atoi(arg.c_str() + 8);
    } else if (arg.rfind("--pointer=", 0) == 0 && std::sscanf(arg.c_str() + 10, "%f,%f", &x, &y) == 2) {
      pointer = std::make_pair(x, y);
    } else if (arg.rfind("--result=", 0) == 0) {
      host.result = arg.substr(9);
    } else if (arg.rfind("--", 0) == 0) {
      std::fprintf(stderr, "zv_menushots: unknown option %s\n", arg.c_str());
      return 2;
    } else {
      names.push_back(arg);
    }
  }
  if (names.empty())
    names = {"introduction", "main", "options", "engineoptions", "quickhelp",
             "exit",         "matt", "patt",    "info"};
  const std::filesystem::path out = std::filesystem::absolute(argv[2]);
  try {
    WindowOptions options;
    options.fullscreen = false;
    options.width = size->first;
    options.height = size->second;
    options.frameCap = false;
    auto window = OpenWindow(options);
    std::filesystem::current_path(argv[1]);
    LoadTextures();
    for (const std::string& name : names) {
      if (name == "board") {
        BoardShots(out, argv[3]);
        continue;
      }
      Menu menu(host);
      menu.LoadFromFile("menu_" + name + ".txw");
      for (int step = 0; step < focusSteps; ++step) menu.MoveFocus(1);
      if (pointer) menu.PointerAt(pointer->first, pointer->second);
      Device& device = TheDevice();
      SetCamera(MakeVector(0, 0, 0), MakeVector(0, 0, 1));
      device.Clear(0xFF000000u, 1.0f);
      device.BeginScene();
      menu.Draw({0, 0, 0}, {0, 0, 1}, {0, 1, 0}, true);
      device.EndScene();
      std::string suffix;
      if (focusSteps > 0) suffix += "_focus" + std::to_string(focusSteps);
      if (pointer) suffix += "_pointer";
      const std::string file = (out / ("menu_" + name + "_" + argv[3] + suffix + ".png")).string();
      SaveScreenshot(device, file);
      std::printf("%s\n", file.c_str());
    }
    ShutdownDirectX();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zv_menushots: %s\n", e.what());
    return 1;
  }
  return 0;
}
