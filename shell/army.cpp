#include "shell/army.h"

#include <cctype>

namespace {

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Until the figures are available: an army that draws nothing and finishes
// every step at once, so moves still run through their scripts.
class PlaceholderArmy : public Army {
 public:
  void Load(const std::string& gameType) override { gameType_ = gameType; }
  std::string GameType() const override { return gameType_; }
  bool Draw(int16_t, bool, const zv::AnimationRecord&, int16_t, int16_t) override { return true; }
  void SetVolume(int32_t) override {}

 private:
  std::string gameType_;
};

}  // namespace

std::unique_ptr<Army> Army::Create(const std::string& armyName) {
  std::string name = Lower(armyName);
  if (name == "human" || name == "ridu") return std::make_unique<PlaceholderArmy>();
  return nullptr;
}
