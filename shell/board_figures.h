#pragma once
// The figures on the board and their scenes: one animation record per
// square, started from a played move and advanced frame by frame while each
// side's army draws its figures. Knows nothing of the rules: the position it
// draws is the one the board shows.

#include <cstdint>
#include <functional>
#include <random>

#include "chess/rules.h"
#include "figures/animation_records.h"
#include "shell/army.h"
#include "shell/game_session.h"

class BoardFigures {
 public:
  // Every figure at rest, rebuilt at its next draw (a new game, new armies).
  void Reset();
  void MarkAllForRebuild() { Records.MarkAllForRebuild(); }

  // Starts the scene of a move on the position before it: the mover, its
  // victim, or king and rook, each get their script; one variant number,
  // drawn at random, for all of them.
  void StartMove(const zv::SquareTable& before, const zv::PlayedMove& move);

  // True while a figure on an occupied square of the position is not at rest.
  bool AnyBusy(const zv::SquareTable& shown) const;

  // Draws every figure of the position with its army (White's pieces by the
  // white army) and advances the records: the figures at rest first, then
  // `betweenGroups` (if any), then the moving figures. True when this frame
  // ended a move's scene.
  bool Draw(const zv::SquareTable& shown, Army* white, Army* black,
            const std::function<void()>& betweenGroups = {});

  zv::AnimationRecords Records;
  std::mt19937 Random{std::random_device{}()};  // draws each move's variant
};
