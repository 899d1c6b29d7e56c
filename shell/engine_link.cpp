/*
 * Fits the shell's engine link interface onto the chess folder's engine program link. Each
 * override hands its call straight to one held zv::EngineProgramLink, while the engine index and
 * the options text are read and written as that link's fields. MakeEngineLink hands out a new such
 * link for each call, already writing to the given log.
 */
#include "shell/engine_link.h"

#include "chess/engine_program_link.h"
#include "platform/log_file.h"

namespace {

// The link to a real engine program.
class ProgramLink : public EngineLink {
 public:
  // The log is set before any other call can reach the program link, so even the first OpenEngine
  // can write its steps to it.
  explicit ProgramLink(zv::LogFile& log) { engine_.SetLog(&log); }
  void OpenEngine(int16_t Spl, int16_t Index) override { engine_.OpenEngine(Spl, Index); }
  void CloseEngine() override { engine_.CloseEngine(); }
  int16_t EngineIndex() const override { return engine_.EngineIndex; }
  void EngineIndex(int16_t index) override { engine_.EngineIndex = index; }
  float Options(const std::string& name) override { return engine_.Options(name); }
  void Options(const std::string& name, float v) override { engine_.Options(name, v); }
  std::string OptionsText() const override { return engine_.OptionString; }
  void OptionsText(const std::string& text) override { engine_.OptionString = text; }
  void WriteOptions() override { engine_.WriteOptions(); }
  void LoadOptions() override { engine_.LoadOptions(); }
  void GetField(const zv::SquareTable& board, const zv::CastleTable& roch,
                int16_t enpass, zv::RuleSet rules) override {
    engine_.GetField(board, roch, enpass, rules);
  }
  void StartMoveSearch() override { engine_.StartMoveSearch(); }
  float SearchProgress() override { return engine_.SearchProgress(); }
  bool MoveSearchCompleted() override { return engine_.MoveSearchCompleted(); }
  int16_t FoundMove() override { return engine_.FoundMove(); }
  void MoveTaken() override { engine_.MoveTaken(); }
  void AbordMoveSearch() override { engine_.AbordMoveSearch(); }
  bool Searching() const override { return engine_.Searching(); }
  void Advance() override { engine_.Advance(); }
  bool Busy() const override { return engine_.Busy(); }
  void EndNow() override { engine_.EndNow(); }
  bool Failed() const override { return engine_.Failed(); }
  std::string FailureReason() const override { return engine_.FailureReason(); }

 private:
  zv::EngineProgramLink engine_;
};

}  // namespace

// Each call makes a separate link that owns its own program link. The benchmark wraps the result
// in its timing link.
std::unique_ptr<EngineLink> MakeEngineLink(zv::LogFile& log) {
  return std::make_unique<ProgramLink>(log);
}
