/*
 * Wraps a zv::ArmyObject from zv::MakeArmy behind the Army interface, passing each call straight
 * through; Create returns null whenever zv::MakeArmy gives nothing.
 */
#include "shell/army.h"

#include "figures/army_factory.h"

namespace {

// An army of the figure classes (Human or Ridu).
class FigureArmy : public Army {
 public:
  explicit FigureArmy(std::unique_ptr<zv::ArmyObject> figures) : figures_(std::move(figures)) {}
  void Load(const std::string& gameType) override { figures_->GameType(gameType); }
  std::string GameType() const override { return figures_->GameType(); }
  std::vector<std::string> LoadWarnings() const override { return figures_->Data().LoadWarnings; }
  bool Draw(int16_t piece, bool white, const zv::AnimationRecord& r, int16_t x,
            int16_t y) override {
    // ready starts as the record's Ready and is returned as figures_->Draw leaves it.
    bool ready = r.Ready;
    figures_->Draw(piece, white ? 1 : 0, r.SubState, r.Fortschritt, r.Number, x, y, r.Commands,
                   r.Recalc, ready);
    return ready;
  }
  void SetVolume(int32_t level) override {
    // The level is clamped to -10000..0 before narrowing to 16 bits: 500 becomes 0 and -12000
    // becomes -10000.
    figures_->SetVolume(static_cast<int16_t>(level < -10000 ? -10000 : (level > 0 ? 0 : level)));
  }
  void SetGameSpeed(double speed) override { figures_->SetGameSpeed(speed); }

 private:
  std::unique_ptr<zv::ArmyObject> figures_;
};

}  // namespace

std::unique_ptr<Army> Army::Create(const std::string& armyName) {
  std::unique_ptr<zv::ArmyObject> figures = zv::MakeArmy(armyName);
  if (!figures) return nullptr;
  return std::make_unique<FigureArmy>(std::move(figures));
}
