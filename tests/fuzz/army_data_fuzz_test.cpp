// Army data files mutated from the game's own and made of random bytes.
// Each input is a small army cut from a real data file: one step line of a
// piece with its stand line, the sounds, and the first keyframes of every
// sequence they play, so that mutations reach the loader, the expansion of
// move scripts, the script player and the building of figures. The loader
// either loads the text or refuses it with an ArmyDataError naming the file
// and line; the figures of a loaded army are drawn through whole moves, and
// a step the army cannot play is an ArmyDataError too.
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "figures/army_data.h"
#include "figures/human.h"
#include "figures/pose_skeleton.h"
#include "figures/ridu.h"
#include "tests/fuzz/fuzz_support.h"
#include "text/text.h"

namespace {

namespace fs = std::filesystem;

// The lines of one army data file, sorted for cutting small armies from it.
struct ArmySource {
  std::vector<std::string> sounds;
  std::map<char, std::vector<std::string>> steps;  // by piece letter, stand line first
  std::map<std::string, std::vector<std::string>> sequences;  // name -> its keyframe lines
};

ArmySource ReadSource(const fs::path& file) {
  ArmySource source;
  std::string current;
  for (const std::string& line : zv::SplitLines(fuzz::ReadFile(file))) {
    if (line.empty()) continue;
    if (line.rfind("$S", 0) == 0) {
      source.sounds.push_back(line);
    } else if (line[0] == '$') {
      auto& steps = source.steps[line[1]];
      if (line.find("[stand]") != std::string::npos) steps.insert(steps.begin(), line);
      else steps.push_back(line);
    } else {
      const std::string name = line.substr(0, line.find(','));
      if (name != "0") current = name;
      auto& frames = source.sequences[current];
      if (frames.size() < 3) frames.push_back(line);  // the first keyframes suffice
    }
  }
  return source;
}

// A small army: sounds, the stand line and one step of a piece, and the
// keyframes of what they play.
std::string SmallArmy(const ArmySource& source, std::mt19937& random) {
  auto piece = source.steps.begin();
  std::advance(piece, fuzz::Below(random, source.steps.size()));
  const std::vector<std::string>& steps = piece->second;
  std::vector<std::string> lines = source.sounds;
  lines.push_back(steps.front());
  for (int i = 0; i < 2; ++i) lines.push_back(steps[fuzz::Below(random, steps.size())]);
  std::set<std::string> played;
  for (std::size_t i = source.sounds.size(); i < lines.size(); ++i) {
    std::stringstream items(lines[i].substr(lines[i].find('=') + 1));
    for (std::string item; std::getline(items, item, ',');)
      if (!item.empty() && item[0] != '$') played.insert(item);
  }
  for (const std::string& name : played) {
    auto found = source.sequences.find(name);
    if (found != source.sequences.end()) lines.insert(lines.end(), found->second.begin(), found->second.end());
  }
  std::string text;
  for (const std::string& line : lines) text += line + (fuzz::Below(random, 2) ? "\n" : "\r\n");
  return text;
}

// The scripts the game gives its figures, and a few it never would.
const char* const kScripts[] = {
    "start,walk(1),end", "start,rotate1(3),walk(0),rotate2(3),end",
    "start,rotate1(1),hit1(4),walkdiag(0),rotate2(1),hit2(4),end",
    "start,gothit1(2),gothit2(2)", "rochade(2)", "stand", "start,walk(9),end", "jump(1)",
    "start,,end", "rotate1(-1)", "walkdiag(6),walkdiag(6),walkdiag(6)",
};

class ArmyDataFuzz : public fuzz::FuzzFolder {
 protected:
  void SetUp() override {
    FuzzFolder::SetUp();
    CopyGameFiles({".wav"});
    for (const char* name : {"human-ridu.dat", "ridu-human.dat"})
      sources_.push_back(ReadSource(fs::path(ZV_GAME_DIR) / name));
  }

  // Loads the text into an army and plays scripts with it; false with `what`
  // when something other than an ArmyDataError came out.
  static bool LoadAndPlay(zv::ArmyObject& army, const std::string& text, std::mt19937& random,
                          std::string& what) {
    try {
      army.Data().Clear();
      try {
        army.Data().LoadText("fuzz.dat", text, zv::kPoseValues);
      } catch (const zv::ArmyDataError& e) {
        if (std::string(e.what()).rfind("fuzz.dat, line ", 0) != 0) {
          what = std::string("an error that does not name the file and line: ") + e.what();
          return false;
        }
        return true;
      }
      const std::string script = kScripts[fuzz::Below(random, std::size(kScripts))];
      const int steps = 1 + static_cast<int>(std::count(script.begin(), script.end(), ','));
      for (int step = 0; step < steps + 1; ++step) {
        for (int frame = 0; frame < 3; ++frame) {
          bool ready = false;
          try {
            army.Draw(static_cast<int16_t>(1 + fuzz::Below(random, 6)), static_cast<int16_t>(random() % 2),
                      static_cast<int16_t>(step), static_cast<int16_t>(frame * 40),
                      static_cast<int16_t>(random() % 4), static_cast<int16_t>(random() % 8),
                      static_cast<int16_t>(random() % 8), script, true, ready);
          } catch (const zv::ArmyDataError&) {
            // A step the army lacks, or a keyframe too short: named, refused.
          }
        }
      }
    } catch (const std::exception& e) {
      what = std::string("unexpected error: ") + e.what();
      return false;
    }
    return true;
  }

  std::vector<ArmySource> sources_;
};

TEST_F(ArmyDataFuzz, ArmyDataLoadsOrIsRefusedByFileAndLine) {
  std::mt19937 random = fuzz::Random();
  const int runs = fuzz::Runs(3000);
  zv::FHuman human;
  zv::FRidu ridu;
  for (int run = 0; run < runs; ++run) {
    const std::string input = fuzz::Below(random, 10) == 0
                                  ? fuzz::RandomBytes(random, 4096)
                                  : fuzz::Mutate(SmallArmy(sources_[run % 2], random), random);
    std::string what;
    zv::ArmyObject& army = run % 2 ? static_cast<zv::ArmyObject&>(ridu) : human;
    if (!LoadAndPlay(army, input, random, what)) FAIL() << fuzz::Failure("army", run, input, what);
  }
}

}  // namespace
