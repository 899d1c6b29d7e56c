#pragma once
// Chess symbols floating over the figures, for players who read the usual
// signs faster than the armies' headgear: a small disc above each figure at
// rest, always facing the eye, White's light and Black's dark. Shown when
// the player asks for them in the game options.

#include "chess/rules.h"
#include "figures/animation_records.h"
#include "platform/matrix.h"
#include "platform/texture.h"
#include "render/field_collection.h"

class PieceSymbols {
 public:
  // The discs of every figure at rest on the shown position, turned to an
  // eye looking along `direction`; empty without "symbols.bmp".
  DrawFieldCollection Discs(const zv::SquareTable& shown, const zv::AnimationRecords& records,
                            const Vector3& direction);

 private:
  TextureRef texture_;
  bool loaded_ = false;
};
