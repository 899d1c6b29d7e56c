/*
 * Every method is empty or returns a fixed value, so a search never completes or fails and the
 * engine is never busy. SearchProgress always reports 0.001, FoundMove always returns 0 and the
 * option getters give 0 or an empty text.
 */
#pragma once
// The engine link of the benchmarks: they play without engine programs, so
// nothing is started, asked or written.

#include "shell/engine_link.h"

class BenchEngine : public EngineLink {
 public:
  void OpenEngine(int16_t, int16_t) override {}
  void CloseEngine() override {}
  int16_t EngineIndex() const override { return 0; }
  void EngineIndex(int16_t) override {}
  float Options(const std::string&) override { return 0; }
  void Options(const std::string&, float) override {}
  std::string OptionsText() const override { return ""; }
  void OptionsText(const std::string&) override {}
  void WriteOptions() override {}
  void LoadOptions() override {}
  void GetField(const zv::SquareTable&, const zv::CastleTable&, int16_t, zv::RuleSet) override {}
  void StartMoveSearch() override {}
  float SearchProgress() override { return 0.001f; }
  bool MoveSearchCompleted() override { return false; }
  int16_t FoundMove() override { return 0; }
  void MoveTaken() override {}
  void AbordMoveSearch() override {}
  bool Searching() const override { return false; }
  void Advance() override {}
  bool Busy() const override { return false; }
  void EndNow() override {}
  bool Failed() const override { return false; }
  std::string FailureReason() const override { return ""; }
};
