#pragma once
// What FHuman and FRidu share word for word: the army data tables, the
// per-square cache of built figures, the expansion of the move script and its
// playing, sounds and volume. An army only adds how one keyframe becomes a
// figure mesh (DrawPose).
#include <array>
#include <memory>
#include <string>

#include "figures/army_data.h"
#include "figures/figur.h"
#include "platform/matrix.h"
#include "render/field_collection.h"
#include "render/mesh_detail.h"

namespace zv {

// Shoulder insignia of a piece type 1..6: three stripe positions from back to
// front, "1" light blue, "2" yellow, blank none.
const std::string& TypePattern(int figur);

// How tall a piece type 1..6 stands against the others: the king a little
// taller, everyone else 1. The figure is built at its usual size and then
// grown about its base point.
float Stature(int figur);

// Which figure a keyframe is drawn as: the piece type 1..6 chooses the
// shoulder insignia, the side the colours (White light, Black dark).
struct FigureKind {
  int Figur = 1;
  bool White = true;
};

class ArmyObject : public Figur {
public:
  void Draw(int16_t Figur, int16_t Weiss, int16_t SubState, int16_t Fortschritt, int16_t Number,
            int16_t FeldX, int16_t FeldY, const std::string& Commands, bool Recalc,
            bool& Ready) override;
  std::string GameType() const override { return gameType_; }
  void GameType(const std::string& Wert) override;
  void SetVolume(int16_t Wert) override;

  // Keyframes per frame scale with the game's speed (0.01: one per frame).
  void SetGameSpeed(double speed) { gameSpeed_ = speed; }

  // Builds the figure of the keyframe whose count stands at PoseStore[index]
  // into `out`: base point B, facing D, up U (not necessarily unit length).
  virtual void DrawPose(int32_t index, int Equipment, Vector3 B, Vector3 D, Vector3 U,
                        const FigureKind& kind, DrawFieldCollection& out) const = 0;

  // The geometry last built for a square (empty before its first Draw).
  const DrawFieldCollection* CachedFigure(int FeldX, int FeldY) const;

  const ArmyData& Data() const { return data_; }
  ArmyData& Data() { return data_; }

protected:
  // The numbers of the keyframe whose count stands at PoseStore[index];
  // throws ArmyDataError when it has fewer than MinimumPoseValues().
  const float* KeyframeValues(int32_t index, int& count) const;

  // Numbers every keyframe of this army must carry.
  virtual int MinimumPoseValues() const = 0;

private:
  ArmyData data_;
  std::string gameType_;
  double gameSpeed_ = 0.01;
  std::array<std::unique_ptr<DrawFieldCollection>, 65> poseCache_;
  // The detail each square's cached figure was built with.
  std::array<MeshDetail, 65> poseDetail_{};
};

}  // namespace zv
