#pragma once
// One side's army as the game shell uses it: created from an army name of
// "playable.txt" ("human" or "ridu", any letter case), loaded from its army
// data file, and asked once per pass to draw each figure of its side with
// that square's animation record. Keeps the figure classes out of the
// shell's headers.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "figures/animation_records.h"

class Army {
 public:
  // The army for a name, or nothing for a name that is no army.
  static std::unique_ptr<Army> Create(const std::string& armyName);
  virtual ~Army() = default;
  // Loads the army data file `gameType` + ".dat".
  virtual void Load(const std::string& gameType) = 0;
  virtual std::string GameType() const = 0;
  // What the last Load found amiss without failing (for the log).
  virtual std::vector<std::string> LoadWarnings() const { return {}; }
  // Draws the figure of piece type 1..6 on (x, y) with the record's state;
  // returns Ready (the current step has finished with this frame).
  virtual bool Draw(int16_t piece, bool white, const zv::AnimationRecord& record, int16_t x,
                    int16_t y) = 0;
  virtual void SetVolume(int32_t level) = 0;
  // The pace of the animations follows the game speed.
  virtual void SetGameSpeed(double speed) = 0;
};
