#pragma once
// A small game folder for tests of the game shell: the font, the click
// sound, the shared textures, a few menus and "playable.txt" in a temporary
// folder that is the current folder while a test runs; a main form on the
// headless platform whose engine links are recording fakes.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "shell/engine_link.h"
#include "shell/form.h"

// Records every call; answers a search with the move it is given.
class FakeLink : public EngineLink {
 public:
  explicit FakeLink(std::vector<std::string>& calls) : calls_(calls) {}
  void OpenEngine(int16_t Spl, int16_t Index) override {
    calls_.push_back("OpenEngine " + std::to_string(Spl) + " " + std::to_string(Index));
  }
  void CloseEngine() override {
    calls_.push_back("CloseEngine " + std::to_string(index_));
    failure.clear();
  }
  int16_t EngineIndex() const override { return index_; }
  void EngineIndex(int16_t index) override {
    index_ = index;
    calls_.push_back("EngineIndex " + std::to_string(index));
  }
  float Options(const std::string& name) override {
    calls_.push_back("Options get " + name);
    return 0.25f;
  }
  void Options(const std::string& name, float v) override {
    calls_.push_back("Options let " + name + "=" + std::to_string(v));
  }
  std::string OptionsText() const override { return optionsText; }
  void OptionsText(const std::string& text) override {
    optionsText = text;
    calls_.push_back("OptionsText " + text);
  }
  void WriteOptions() override { calls_.push_back("WriteOptions"); }
  void LoadOptions() override { calls_.push_back("LoadOptions"); }
  void GetField(const zv::SquareTable&, const zv::CastleTable&, int16_t, zv::RuleSet rules) override {
    calls_.push_back("GetField");
    rulesGiven = rules;
  }
  void StartMoveSearch() override {
    calls_.push_back("StartMoveSearch");
    searching_ = true;
  }
  float SearchProgress() override { return progress; }
  bool MoveSearchCompleted() override { return searching_ && answerReady; }
  int16_t FoundMove() override { return move; }
  void MoveTaken() override { calls_.push_back("MoveTaken"); }
  void AbordMoveSearch() override {
    calls_.push_back("AbordMoveSearch");
    searching_ = false;
  }
  bool Searching() const override { return searching_; }
  void Advance() override {}
  bool Busy() const override { return false; }
  void EndNow() override { calls_.push_back("EndNow"); }
  bool Failed() const override { return !failure.empty(); }
  std::string FailureReason() const override { return failure; }

  bool answerReady = false;
  int16_t move = 0;
  float progress = 0.5f;
  std::string failure;  // set: the link reports its program failed
  std::string optionsText;  // as the engine answered it
  zv::RuleSet rulesGiven = zv::RuleSet::Own;  // with the last position

 private:
  std::vector<std::string>& calls_;
  int16_t index_ = 0;
  bool searching_ = false;
};

// An army whose figures finish a step only when the test says so, or at
// once; it counts its draws.
class FakeArmy : public Army {
 public:
  void Load(const std::string& gameType) override { gameType_ = gameType; }
  std::string GameType() const override { return gameType_; }
  bool Draw(int16_t, bool, const zv::AnimationRecord& r, int16_t, int16_t) override {
    ++draws;
    return instant || r.Fortschritt >= framesPerStep;
  }
  void SetVolume(int32_t level) override { volume = level; }
  void SetGameSpeed(double) override {}
  bool instant = true;
  int framesPerStep = 1000;
  int draws = 0;
  int32_t volume = 0;

 private:
  std::string gameType_;
};

class ShellFolderTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  void WriteFile(const std::string& name, const std::string& text);
  std::string ReadFile(const std::string& name) const;
  // The log's lines without their time stamps.
  std::vector<std::string> LogTexts() const;
  // Makes the form (the log "test.txt" opened as at start-up).
  Form1& MakeForm();
  FakeLink& White() { return *whiteLink_; }
  FakeLink& Black() { return *blackLink_; }
  // Runs passes of the main loop.
  void Passes(int n);
  // Both sides get fake armies; returns White's (Black's through black).
  FakeArmy& FakeArmies(FakeArmy** black = nullptr);
  // Selects (fx, fy) and enters the move to (tx, ty) as Enter on the board
  // would, then runs passes until the figures are at rest.
  void Play(int fx, int fy, int tx, int ty);

  HeadlessPlatform platform;
  std::vector<std::string> calls;
  std::unique_ptr<Form1> form;

 private:
  std::filesystem::path previous_;
  std::filesystem::path folder_;
  FakeLink* whiteLink_ = nullptr;
  FakeLink* blackLink_ = nullptr;
};
