// zv_menushots GAME_DIR OUTPUT_DIR WIDTHxHEIGHT [MENU...]
// Draws each menu of the game folder (all shipped menus by default) filling
// a window of the given size, as the game shows them, and writes
// OUTPUT_DIR/menu_<name>_<W>x<H>.png. Needs a display (xvfb-run -a works).
#include <cstdio>
#include <exception>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "menu/menu.h"
#include "menu/menu_host.h"
#include "platform/screenshot.h"
#include "platform/sdl/sdl_window.h"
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

 private:
  std::map<std::string, double> values_ = {
      {"gamespeed", 0.5},        {"MouseSensitivity", 0.5}, {"soundvolume", 1},
      {"usemouseforcamera", -1}, {"usemouseformoves", -1},  {"blackengineindex", 1}};
};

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
  std::vector<std::string> names(argv + 4, argv + argc);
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
    PreviewHost host;
    for (const std::string& name : names) {
      Menu menu(host);
      menu.LoadFromFile("menu_" + name + ".txw");
      Device& device = TheDevice();
      SetCamera(MakeVector(0, 0, 0), MakeVector(0, 0, 1));
      device.Clear(0xFF000000u, 1.0f);
      device.BeginScene();
      menu.Draw({0, 0, 0}, {0, 0, 1}, {0, 1, 0}, true);
      device.EndScene();
      const std::string file = (out / ("menu_" + name + "_" + argv[3] + ".png")).string();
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
