// The game's menu files: each loads with the game's own menu loader, uses
// only commands and setting keys the game knows, names menus and lists that
// exist, and is laid out so that nothing overlaps and all text is readable.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "game_folder.h"
#include "menu/menu.h"
#include "menu/menu_host.h"
#include "platform/bmp_file.h"

namespace datacheck {
namespace {

namespace fs = std::filesystem;

// Answers every setting with 0 and remembers which keys were asked; the
// result of a game reads as the longest one the end menus show.
class RecordingHost : public MenuHost {
 public:
  void ExecuteCommand(const std::string&) override {}
  double GetSetting(const std::string& key) override {
    keys.push_back(key);
    return 0;
  }
  void SetSetting(const std::string&, float) override {}
  std::int32_t VolumeLong() override { return 0; }
  std::optional<std::string> GetText(const std::string& name) override {
    if (name == "result") return std::string("Draw: only the kings are left");
    return std::nullopt;
  }
  std::vector<std::string> keys;
};

class GameMenus : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = fs::current_path();
    fs::current_path(GameDir());
  }
  void TearDown() override { fs::current_path(previous_); }

  std::unique_ptr<Menu> Load(const std::string& file) {
    auto menu = std::make_unique<Menu>(host_);
    menu->LoadFromFile(file);
    return menu;
  }

  // Every command line of a menu: Enter, Escape and the buttons.
  std::vector<std::string> CommandLines(const Menu& menu) {
    std::vector<std::string> lines = {menu.StandardOperation, menu.CancelOperation};
    for (const MenuWidget& w : menu.Widgets())
      if (w.kind == "button") lines.push_back(w.target);
    return lines;
  }

  RecordingHost host_;

 private:
  fs::path previous_;
};

std::string NameOf(const std::string& key) { return Lower(key.substr(0, key.find('_'))); }

TEST_F(GameMenus, EveryMenuLoadsWithTheGamesLoader) {
  for (const std::string& file : ShippedMenus()) {
    SCOPED_TRACE(file);
    std::unique_ptr<Menu> menu;
    ASSERT_NO_THROW(menu = Load(file));
    EXPECT_GT(menu->WidgetCount(), 1);
    EXPECT_FALSE(menu->Caption().empty());
    for (const MenuWidget& w : menu->Widgets()) {
      const bool known = w.kind == "picture" || w.kind == "label" || w.kind == "button" ||
                         w.kind == "slider" || w.kind == "check" || w.kind == "list";
      EXPECT_TRUE(known) << "kind " << w.kind;
      if (w.kind != "label") {
        EXPECT_TRUE(w.texture) << w.kind << " without a picture";
      }
    }
  }
}

// Every command is in the dispatcher's vocabulary; every menu a command
// opens exists, except the two the engine programs write, which are always
// opened right after their options were loaded.
TEST_F(GameMenus, CommandsAreKnownAndOpenExistingMenus) {
  for (const std::string& file : ShippedMenus()) {
    SCOPED_TRACE(file);
    const auto menu = Load(file);
    for (const std::string& line : CommandLines(*menu)) {
      SCOPED_TRACE(line);
      EXPECT_FALSE(line.empty());
      std::string previous;
      for (const std::string& command : SplitCommands(line)) {
        const std::string verb = command.substr(0, command.find('_'));
        EXPECT_TRUE(CommandVerbs().count(verb)) << "unknown verb " << verb;
        if (verb == "SetMenu") {
          const std::string name = command.substr(command.find('_') + 1);
          if (name == "AdvancedWhiteEngineOptions" || name == "AdvancedBlackEngineOptions")
            EXPECT_EQ(previous, "Load" + name);
          else
            EXPECT_TRUE(fs::exists(GameDir() / ("menu_" + Lower(name) + ".txw"))) << name;
        }
        previous = command;
      }
    }
  }
}

// Every setting key is one the game knows; each list shows as many entries
// as the game list its key indexes, so that entry k names choice k.
TEST_F(GameMenus, SettingKeysAreKnownAndListsMatchTheirChoices) {
  const std::map<std::string, std::string> indexed = {
      {"whitesqr", "whitefields.txt"},       {"blacksqr", "blackfields.txt"},
      {"groundsqr", "grounds.txt"},          {"borderindex", "borders.txt"},
      {"armycombinations", "playable.txt"},  {"whiteengineindex", "engines.txt"},
      {"blackengineindex", "engines.txt"},
      // Who plays a side: its two choices are the list itself (0 Human, 1 Computer).
      {"whiteplayer", "names_players.txt"},  {"blackplayer", "names_players.txt"}};
  for (const std::string& file : ShippedMenus()) {
    SCOPED_TRACE(file);
    host_.keys.clear();
    const auto menu = Load(file);
    for (const std::string& key : host_.keys) EXPECT_TRUE(SettingKeyNames().count(NameOf(key))) << key;
    for (const MenuWidget& w : menu->Widgets()) {
      if (w.kind != "list") continue;
      SCOPED_TRACE(w.target);
      ASSERT_GE(w.items.size(), 2u) << "a list needs entries";
      const auto it = indexed.find(NameOf(w.target));
      ASSERT_NE(it, indexed.end()) << "a list for a key that is not an index";
      EXPECT_EQ(w.items.size() - 1, ReadLines(GameDir() / it->second).size());
      for (size_t i = 1; i < w.items.size(); ++i) EXPECT_FALSE(w.items[i].empty());
    }
  }
}

// Escape leaves every menu: its command line goes to the board, ends the
// game or opens another menu, and Escape pressed again and again from any
// menu comes back to the board within a few menus.
TEST_F(GameMenus, EscapeLeavesEveryMenu) {
  std::map<std::string, std::string> next;  // menu name -> where Escape goes ("" = the board)
  std::vector<std::string> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(GameDir())) {
    const std::string name = Lower(entry.path().filename().string());
    if (name.rfind("menu_", 0) == 0 && entry.path().extension() == ".txw") files.push_back(name);
  }
  EXPECT_GE(files.size(), ShippedMenus().size());
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    const std::string self = Lower(file.substr(5, file.size() - 9));
    const auto menu = Load(file);
    std::optional<std::string> way;
    for (const std::string& command : SplitCommands(menu->CancelOperation)) {
      const std::string verb = command.substr(0, command.find('_'));
      if (verb == "GameMode" || verb == "Close" || verb == "ExitZorvane") way = "";
      if (verb == "SetMenu") {
        const std::string name = Lower(command.substr(command.find('_') + 1));
        if (name != self && fs::exists(GameDir() / ("menu_" + name + ".txw"))) way = name;
      }
    }
    ASSERT_TRUE(way) << "Escape runs \"" << menu->CancelOperation << "\" and stays";
    next[self] = *way;
  }
  for (const auto& [start, first] : next) {
    std::string at = first;
    for (int steps = 0; !at.empty() && steps < 5; ++steps) at = next.at(at);
    EXPECT_EQ(at, "") << "Escape from " << start << " goes round the menus";
  }
}

// The program itself opens these menus, so they must be there.
TEST_F(GameMenus, MenusTheProgramOpensExist) {
  for (const char* name : {"introduction", "exit", "quickhelp", "matt", "patt", "main", "info", "engineoptions"})
    EXPECT_TRUE(fs::exists(GameDir() / (std::string("menu_") + name + ".txw"))) << name;
}

struct Box {
  float x0, y0, x1, y1;  // screen units
};

bool Overlap(const Box& a, const Box& b) {
  const float eps = 1e-4f;
  return a.x0 < b.x1 - eps && b.x0 < a.x1 - eps && a.y0 < b.y1 - eps && b.y0 < a.y1 - eps;
}

// Layout: widgets lie inside their menu; apart from pictures (which lie
// under the rest), no two widgets overlap, so no text covers another and no
// widget steals another's clicks.
TEST_F(GameMenus, NothingOverlapsOrLeavesTheMenu) {
  for (const std::string& file : ShippedMenus()) {
    SCOPED_TRACE(file);
    const auto menu = Load(file);
    std::vector<std::pair<Box, std::string>> boxes;
    for (const MenuWidget& w : menu->Widgets()) {
      EXPECT_GE(w.x, 0);
      EXPECT_GE(w.y, 0);
      EXPECT_LE(w.x + w.w, 1.0001f) << w.kind << " " << w.value;
      EXPECT_LE(w.y + w.h, 1.0001f) << w.kind << " " << w.value;
      if (w.kind == "picture") continue;
      const Box box{w.x * menu->Width, w.y * menu->Height, (w.x + w.w) * menu->Width,
                    (w.y + w.h) * menu->Height};
      for (const auto& [other, what] : boxes)
        EXPECT_FALSE(Overlap(box, other)) << w.kind << " '" << w.value << w.target << "' overlaps " << what;
      boxes.push_back({box, w.kind + " '" + w.value + w.target + "'"});
    }
  }
}

// Line height in pixels on a 1280 x 720 screen of a text laid out in a box
// of w x h screen units: the font is as large as the longest line and the
// number of lines allow.
double LineHeightAt720(const std::string& text, float w, float h, float height_through_width) {
  size_t lines = 1, longest = 0, current = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      ++lines, current = 0;
    } else {
      longest = std::max(longest, ++current);
    }
  }
  const float cw = std::min(w / std::max<size_t>(longest, 1), h / lines / height_through_width);
  return cw * height_through_width * 720 / 2;
}

// Every text is large enough to read at 1280 x 720: at least 16 pixels a
// line (letters of about 10 pixels).
TEST_F(GameMenus, EveryTextIsReadableAt720Lines) {
  for (const std::string& file : ShippedMenus()) {
    SCOPED_TRACE(file);
    const auto menu = Load(file);
    const float htw = menu->HeightThroughWidth();
    for (const MenuWidget& w : menu->Widgets()) {
      const float W = w.w * menu->Width, H = w.h * menu->Height;
      double line = 100;
      if (w.kind == "label") line = LineHeightAt720(w.value, W, H, htw);
      if (w.kind == "button") line = LineHeightAt720(w.value, 0.8f * W, 0.8f * H, htw);
      if (w.kind == "list") {
        // Three lines: the previous, the current and the next entry.
        std::string longest;
        for (size_t i = 1; i < w.items.size(); ++i)
          if (w.items[i].size() > longest.size()) longest = w.items[i];
        line = LineHeightAt720(longest + "\n\n", 0.8f * W, 0.75f * H, htw);
      }
      EXPECT_GE(line, 16.0) << w.kind << " '" << w.value << "'";
    }
  }
}

}  // namespace
}  // namespace datacheck
