#include "shell/engine_link.h"

#include "platform/log_file.h"

namespace {

// Until the engine programs can be driven: a link that never starts a
// program and never finds a move, logging what it was asked.
class OfflineLink : public EngineLink {
 public:
  explicit OfflineLink(zv::LogFile& log) : log_(log) {}
  void OpenEngine(int16_t Spl, int16_t Index) override {
    if (Index >= 0) index_ = Index;
    log_.Write("Engine.OpenEngine " + std::to_string(Spl));
  }
  void CloseEngine() override {}
  int16_t EngineIndex() const override { return index_; }
  void EngineIndex(int16_t index) override { index_ = index; }
  float Options(const std::string&) override { return 0; }
  void Options(const std::string&, float) override {}
  void WriteOptions() override {}
  void LoadOptions() override {}
  void GetField(const zv::SquareTable&, const zv::CastleTable&, int16_t) override {}
  void StartMoveSearch() override {}
  float SearchProgress() override { return 0.001f; }
  bool MoveSearchCompleted() override { return false; }
  int16_t FoundMove() override { return 0; }
  void AbordMoveSearch() override {}
  bool Searching() const override { return false; }

 private:
  zv::LogFile& log_;
  int16_t index_ = 0;
};

}  // namespace

std::unique_ptr<EngineLink> MakeEngineLink(zv::LogFile& log) {
  return std::make_unique<OfflineLink>(log);
}
