// Menu files and the list files their lists show, mutated from the game's
// own and made of random bytes: a menu either loads or is refused with a
// MenuFileError naming the file; a loaded menu is drawn, clicked all over
// and worked by the keys without fault, whatever its settings read
// (not-a-number, infinities and huge numbers included).
#include <cmath>
#include <limits>
#include <memory>

#include "menu/menu.h"
#include "menu/menu_error.h"
#include "render/spielfeld.h"
#include "render/texture_table.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

namespace fs = std::filesystem;

// Settings that read back whatever the run chose; commands are only counted.
class FuzzHost : public MenuHost {
 public:
  void ExecuteCommand(const std::string&) override { ++commands; }
  double GetSetting(const std::string&) override { return value; }
  void SetSetting(const std::string&, float v) override { value = v; }
  std::int32_t VolumeLong() override { return -500; }
  std::optional<std::string> GetText(const std::string& name) override {
    return name.size() % 2 ? std::optional<std::string>(name + name) : std::nullopt;
  }
  double value = 0;
  int commands = 0;
};

double SettingValue(std::mt19937& random) {
  const double values[] = {0, 1, -1, 0.5, 2, 7, 1e300, -1e300, 3e38, 1e-300,
                           std::numeric_limits<double>::quiet_NaN(),
                           std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity()};
  return fuzz::Below(random, 3) == 0 ? values[fuzz::Below(random, std::size(values))]
                                     : static_cast<double>(random() % 9);
}

class MenuFuzz : public fuzz::FuzzFolder {
 protected:
  void SetUp() override {
    FuzzFolder::SetUp();
    CopyGameFiles({".txw", ".txt", ".bmp", ".wav"});
    LoadTextures();
    for (const auto& entry : fs::directory_iterator(".")) {
      const std::string name = entry.path().filename().string();
      if (entry.path().extension() == ".txw") {
        menus_.push_back(fuzz::ReadFile(name));
        // Kept loaded, so their pictures stay shared instead of being read
        // again for every input.
        keepers_.push_back(std::make_unique<Menu>(host_));
        Menu& keeper = *keepers_.back();
        keeper.LoadFromFile(name);
        // Focused and lit once, so that the focus frame and the lit buttons
        // are among the pictures kept as well.
        for (int i = 0; i <= keeper.WidgetCount(); ++i) {
          keeper.MoveFocus(1);
          keeper.Draw({0, 0, 0}, {0, 0, 1}, {0, 1, 0}, true);
        }
      } else if (entry.path().extension() == ".txt") {
        lists_.push_back({name, fuzz::ReadFile(name)});
      }
    }
    ASSERT_FALSE(menus_.empty());
  }

  // Loads the text of a menu file and works the menu; false with `what`
  // when something other than a MenuFileError came out.
  bool LoadAndWork(const std::string& text, std::mt19937& random, std::string& what) {
    try {
      Menu menu(host_);
      try {
        menu.LoadFromText("menu_fuzz.txw", text);
      } catch (const MenuFileError& e) {
        if (std::string(e.what()).find("menu_fuzz.txw") == std::string::npos) {
          what = std::string("an error that does not name the file: ") + e.what();
          return false;
        }
        return true;
      }
      menu.Draw({0, 0, 0}, {0, 0, 1}, {0, 1, 0}, true);
      for (int i = 0; i < 6; ++i) {
        const float x = std::uniform_real_distribution<float>(-1.2f, 1.2f)(random);
        const float y = std::uniform_real_distribution<float>(-1.2f, 1.2f)(random);
        menu.PointerAt(x, y);
        menu.ClickAt(x, y);
        menu.MoveFocus(fuzz::Below(random, 2) ? 1 : -1);
        menu.StepFocused(fuzz::Below(random, 2) ? 1 : -1);
      }
      menu.Enter();
      menu.Cancel();
      menu.Draw({1, 2, 3}, {0.3f, -0.2f, 1}, {0, 1, 0}, true);
    } catch (const std::exception& e) {
      what = std::string("unexpected error: ") + e.what();
      return false;
    }
    return true;
  }

  void Run(const std::string& name, int normalRuns, bool mutateLists) {
    std::mt19937 random = fuzz::Random();
    const int runs = fuzz::Runs(normalRuns);
    int loaded = 0;
    for (int run = 0; run < runs; ++run) {
      host_.value = SettingValue(random);
      std::string input, menu;
      if (mutateLists) {
        // A list file of the game mutated; a menu that lists it, and now
        // and then the board that takes its textures from it.
        const auto& [list, original] = lists_[fuzz::Below(random, lists_.size())];
        input = fuzz::Below(random, 8) == 0 ? fuzz::RandomBytes(random, 512) : fuzz::Mutate(original, random);
        if (fuzz::Below(random, 50) == 0) {
          fuzz::WriteFile(list, input);
          try {
            SpielFeld board;
          } catch (const std::runtime_error&) {
            // refused: the error names the list file
          } catch (const std::exception& e) {
            FAIL() << fuzz::Failure(name, run, input, std::string("the board: ") + e.what());
          }
          fuzz::WriteFile(list, original);
        }
        fuzz::WriteFile("list_fuzz.txt", input);
        menu = "Lists,GameMode,GameMode\n2,2,c\nbraun.bmp\nletter.bmp\n"
               "list:.1,.1,.8,.3,list.bmp,key,list_fuzz.txt\n"
               "list:.1,.5,.8,.01,list.bmp,key," + list + "\nend\n";
      } else {
        input = fuzz::Below(random, 8) == 0
                    ? fuzz::RandomBytes(random, 2048)
                    : fuzz::Mutate(menus_[fuzz::Below(random, menus_.size())], random);
        menu = input;
      }
      std::string what;
      const int before = host_.commands;
      if (!LoadAndWork(menu, random, what)) FAIL() << fuzz::Failure(name, run, input, what);
      loaded += host_.commands > before;
    }
    // The mutations are near misses: many of them still load and run commands.
    EXPECT_GT(loaded, runs / 20) << "of " << runs;
  }

  FuzzHost host_;

 private:
  std::vector<std::string> menus_;
  std::vector<std::pair<std::string, std::string>> lists_;  // name, text
  std::vector<std::unique_ptr<Menu>> keepers_;
};

TEST_F(MenuFuzz, MenuFilesLoadOrAreRefusedByName) { Run("menu", 3000, false); }

TEST_F(MenuFuzz, ListFilesOfMenusLoadOrAreRefusedByName) { Run("list", 3000, true); }

}  // namespace
