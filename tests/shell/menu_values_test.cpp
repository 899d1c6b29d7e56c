// Every slider, check box and list of every menu of the game folder shows,
// when its menu is opened again, exactly the value the player set: at both
// ends and in between. The values go the player's way: a click on the
// widget (the menu's own text and SetSetting), Enter on the menu (which
// applies armies and sends engine options), the command of the button that
// opens the menu again (engine options are read back from the engine
// program), and the menu loader's GetSetting.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "menu/menu.h"
#include "menu/widget_value.h"
#include "platform/clock.h"
#include "render/texture_table.h"
#include "shell/form.h"
#include "shell/stop_signals.h"
#include "text/text.h"

namespace fs = std::filesystem;

namespace {

class EveryMenuWidget : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = fs::current_path();
    std::string base = (fs::temp_directory_path() / "zv-values-XXXXXX").string();
    folder_ = mkdtemp(base.data());
    // The game folder's menus, lists, pictures and sounds; its engine
    // programs; army data files of no figures (the armies only have to load).
    for (const auto& entry : fs::directory_iterator(ZV_GAME_DIR)) {
      const fs::path name = entry.path().filename();
      const std::string ext = name.extension().string();
      if (entry.is_regular_file() && (ext == ".txw" || ext == ".txt" || ext == ".bmp" || ext == ".wav") &&
          name.string().rfind("test", 0) != 0 && name.string().rfind("menu_Advanced", 0) != 0)
        fs::copy_file(entry.path(), folder_ / name);
    }
    fs::create_directory(folder_ / "engines");
    for (const auto& entry : fs::directory_iterator(fs::path(ZV_GAME_DIR) / "engines"))
      if (entry.is_regular_file() && entry.path().extension().empty())
        fs::copy_file(entry.path(), folder_ / "engines" / entry.path().filename());
    fs::current_path(folder_);
    for (const std::string& line : zv::SplitLines(Read("playable.txt"))) {
      const std::string white = line.substr(0, line.find('-')), black = line.substr(line.find('-') + 1);
      std::ofstream(white + "-" + black + ".dat");
      std::ofstream(black + "-" + white + ".dat");
    }
    SetStopRequested(false);
    LoadTextures();
    form_ = std::make_unique<Form1>(platform_);
    form_->LogBook().Open("test.txt");
    Beat();
    form_->ExecuteCommand("OpenEngines");
    form_->WaitForEngines(10);  // started
    // Each program writes its options menu once it runs, which on a busy
    // machine may come a while after it answered the game.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while ((!fs::exists("menu_AdvancedWhiteEngineOptions.txw") ||
            !fs::exists("menu_AdvancedBlackEngineOptions.txw")) &&
           std::chrono::steady_clock::now() < deadline) {
      Beat();
      form_->WaitForEngines(0.02);
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    form_->ExecuteCommand("ChkArmyChange");
  }

  void TearDown() override {
    if (form_) {
      form_->ExecuteCommand("CloseEngines");
      form_->WaitForEngines(10);
    }
    form_.reset();
    fs::current_path(previous_);
    fs::remove_all(folder_);
  }

  static std::string Read(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // The heartbeat the main loop would write: the engine programs live on.
  void Beat() { form_->Beat.WriteHeartbeat(zv::SecondsSinceMidnight()); }

  std::unique_ptr<Menu> Open(const std::string& file) {
    auto menu = std::make_unique<Menu>(form_->HostOfMenus());
    menu->LoadFromFile(file);
    return menu;
  }

  // The command of a button of any menu that opens `file`, as the player
  // reaches it ("LoadAdvancedWhiteEngineOptions SetMenu_AdvancedWhiteEngineOptions").
  std::string OpeningCommand(const std::string& file) {
    const std::string name = zv::LowerText(file.substr(5, file.size() - 9));  // menu_<name>.txw
    for (const auto& entry : fs::directory_iterator(".")) {
      const std::string other = entry.path().filename().string();
      if (other.rfind("menu_", 0) != 0 || other == file) continue;
      const auto menu = Open(other);
      for (const MenuWidget& w : menu->Widgets()) {
        const std::string target = zv::LowerText(w.target);
        if (w.kind == "button" && target.size() >= name.size() + 8 &&
            target.compare(target.size() - name.size() - 8, std::string::npos, "setmenu_" + name) == 0)
          return w.target;
      }
    }
    return "";
  }

  // Clicks widget i of the menu at (relX, relY) within it.
  static void Click(Menu& menu, int i, float relX, float relY) {
    const MenuWidget& w = menu.Widgets()[i];
    const float x = menu.LeftBorder + (w.x + relX * w.w) * menu.Width;
    const float y = menu.Bottom + (1 - w.y - w.h + relY * w.h) * menu.Height;
    ASSERT_EQ(menu.MouseOverObject(x, y), i) << "widget " << i << " covered at " << relX;
    menu.ClickAt(x, y);
  }

  HeadlessPlatform platform_;
  std::unique_ptr<Form1> form_;

 private:
  fs::path previous_, folder_;
};

// What a widget shows: a slider's and a list's value, a check box's tick.
std::string Shown(const MenuWidget& w) {
  if (w.kind == "check") return WidgetValue(w.value) != 0 ? "ticked" : "unticked";
  return w.value;
}

TEST_F(EveryMenuWidget, ShowsTheValueSetWhenItsMenuOpensAgain) {
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator("."))
    if (entry.path().filename().string().rfind("menu_", 0) == 0) files.push_back(entry.path().filename());
  std::sort(files.begin(), files.end());
  // The engine programs wrote their options menus when they started.
  ASSERT_NE(std::find(files.begin(), files.end(), "menu_AdvancedWhiteEngineOptions.txw"), files.end());
  ASSERT_NE(std::find(files.begin(), files.end(), "menu_AdvancedBlackEngineOptions.txw"), files.end());

  int checked = 0;
  for (const std::string& file : files) {
    const std::string reopen = OpeningCommand(file);
    const int count = Open(file)->WidgetCount();
    for (int i = 0; i < count; ++i) {
      const std::string kind = Open(file)->Widgets()[i].kind;
      if (kind != "slider" && kind != "check" && kind != "list") continue;
      // Sliders: fully left, fully right, between. Lists: the arrows one
      // back (wrapping to the last entry) and on, the top and bottom bands
      // two. Check boxes: on and off.
      struct Spot {
        float relX, relY;
      };
      std::vector<Spot> clicks = {{.001f, .5f}, {.999f, .5f}, {.5f, .5f}, {.2f + .6f * .123f, .5f}, {.79f, .5f}};
      if (kind == "check") clicks = {{.5f, .5f}, {.5f, .5f}};
      if (kind == "list") clicks = {{.95f, .75f}, {.95f, .75f}, {.5f, .95f}, {.95f, .25f}, {.5f, .05f}};
      for (const Spot& spot : clicks) {
        SCOPED_TRACE(file + " widget " + std::to_string(i) + " (" + kind + ") at " +
                     zv::NumText(spot.relX) + "," + zv::NumText(spot.relY));
        Beat();
        auto menu = Open(file);
        Click(*menu, i, spot.relX, spot.relY);
        const MenuWidget set = menu->Widgets()[i];
        // Enter leaves the menu the way it applies its values; then the
        // player comes back to it.
        form_->ExecuteCommand(menu->StandardOperation);
        form_->WaitForEngines(10);  // an engine has taken its options
        if (!reopen.empty()) form_->ExecuteCommand(reopen);
        form_->WaitForEngines(10);  // and given them back
        EXPECT_EQ(Shown(Open(file)->Widgets()[i]), Shown(set)) << set.target;
        ++checked;
      }
    }
  }
  // Options: 9 lists, 3 sliders, 3 check boxes; engine options: 2 sliders.
  EXPECT_GE(checked, 40);
}

}  // namespace
