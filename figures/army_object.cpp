#include "figures/army_object.h"

#include <stdexcept>

#include "figures/script_expansion.h"
#include "figures/script_player.h"
#include "platform/device.h"
#include "text/text.h"

namespace zv {

const std::string& TypePattern(int figur) {
  static const std::string kPatterns[7] = {"   ", "   ", " 1 ", "1 1", " 2 ", "2 2", "212"};
  return kPatterns[figur >= 1 && figur <= 6 ? figur : 0];
}

float Stature(int figur) { return figur == 6 ? 1.07f : 1.0f; }

namespace {

// The detail for a figure standing at `base`, by how large a world unit
// appears there through the device's camera: figures small on the screen
// are built with fewer vertices around their rings.
MeshDetail DetailOnScreen(const Vector3& base) {
  const Device& device = TheDevice();
  if (device.BackBufferHeight() <= 0) return MeshDetail::Full;  // no picture to judge by
  // The figure's middle, about a unit above its base point.
  const Vector4 eye = TransformPoint({base.x, base.y + 0.9f, base.z},
                                     device.GetTransform(TransformState::View));
  const float depth = eye.w != 0 ? eye.z / eye.w : eye.z;
  if (!(depth > 0.1f)) return MeshDetail::Full;
  const Matrix4& projection = device.GetTransform(TransformState::Projection);
  if (projection.m[2][3] == 0) return MeshDetail::Full;  // no perspective camera set
  const float yScale = projection.m[1][1];
  return DetailForScale(yScale * 0.5f * static_cast<float>(device.BackBufferHeight()) / depth);
}

}  // namespace

void ArmyObject::GameType(const std::string& Wert) {
  data_.Clear();
  gameType_ = Wert;
  data_.Name = Wert;
  data_.Load(Wert, MinimumPoseValues());
}

void ArmyObject::SetVolume(int16_t Wert) {
  for (size_t i = 1; i < data_.Sounds.size(); ++i)
    if (data_.Sounds[i]) data_.Sounds[i]->SetVolume(Wert);
}

const float* ArmyObject::KeyframeValues(int32_t index, int& count) const {
  const std::vector<float>& store = data_.PoseStore;
  if (index < 0 || size_t(index) >= store.size())
    throw ArmyDataError("army " + gameType_ + ": no keyframe at " + std::to_string(index));
  count = static_cast<int>(store[index]);
  if (count < MinimumPoseValues() || size_t(index) + count >= store.size())
    throw ArmyDataError("army " + gameType_ + ": a keyframe has " + std::to_string(count) +
                        " numbers, " + std::to_string(MinimumPoseValues()) + " needed");
  return store.data() + index + 1;
}

const DrawFieldCollection* ArmyObject::CachedFigure(int FeldX, int FeldY) const {
  if (FeldX < 0 || FeldX > 7 || FeldY < 0 || FeldY > 7) return nullptr;
  return poseCache_[FeldX * 8 + FeldY].get();
}

void ArmyObject::Draw(int16_t Figur, int16_t Weiss, int16_t SubState, int16_t Fortschritt,
                      int16_t Number, int16_t FeldX, int16_t FeldY, const std::string& Commands,
                      bool Recalc, bool& Ready) {
  if (Figur < 1 || Figur > 6)
    throw ArmyDataError("army " + gameType_ + ": no piece type " + std::to_string(Figur));
  if (FeldX < 0 || FeldX > 7 || FeldY < 0 || FeldY > 7)
    throw ArmyDataError("army " + gameType_ + ": no square " + std::to_string(FeldX) + "," +
                        std::to_string(FeldY));
  const int piece = Figur - 1;
  const StepExpansion expansion = ExpandSteps(data_, piece, Commands, SubState, Number);
  const float facing = (Weiss & 1) ? 1.0f : -1.0f;

  std::unique_ptr<DrawFieldCollection>& slot = poseCache_[FeldX * 8 + FeldY];
  if (!slot) slot = std::make_unique<DrawFieldCollection>();
  const Vector3 base{FeldX + 0.5f, 0, FeldY + 0.5f};
  const MeshDetail detail = DetailOnScreen(base);
  MeshDetail& builtDetail = poseDetail_[FeldX * 8 + FeldY];

  // A figure at rest whose size on the screen crossed the line between
  // the details is built again in the same pose (no step advances, no
  // sound plays).
  // A pose not played this call is ready where its script has no steps left.
  Ready = Fortschritt == 0 && expansion.EarlierFrames == 0;
  if (Recalc || detail != builtDetail) {
    slot->Clear();
    builtDetail = detail;
    const ScopedMeshDetail scope(detail);
    int progress = Fortschritt;
    PlayedFrame frame;
    try {
      frame = PlayScript(data_, expansion.Script, expansion.EarlierFrames, progress, gameSpeed_,
                         base, {0, 0, facing}, {0, 1, 0});
      if (frame.Drawn)
        DrawPose(frame.Keyframe, frame.Equipment, frame.Base, frame.Facing, frame.Up,
                 FigureKind{Figur, (Weiss & 1) != 0}, *slot);
    } catch (const std::domain_error& e) {
      // Geometry the data cannot give (a direction of length zero): say
      // whose figure and which step, so that the data can be mended.
      throw ArmyDataError("army " + gameType_ + ", piece " + LetterOfPieceIndex(piece) + ", step " +
                          std::to_string(SubState + 1) + " of \"" + ShownText(Commands) + "\": " +
                          e.what());
    }
    if (Recalc && frame.SoundSlot >= 0 && size_t(frame.SoundSlot) < data_.Sounds.size() &&
        data_.Sounds[frame.SoundSlot]) {
      try {
        data_.Sounds[frame.SoundSlot]->Play();
      } catch (const std::exception&) {
        // A sound that cannot start is not worth stopping the game for.
      }
    }
    if (Recalc) Ready = progress == 0;
  }
  // A figure's surfaces face outwards (what shows from both sides carries
  // both faces): the triangles turned away from the camera are not drawn,
  // which halves what a software rasteriser has to shade.
  Device& device = TheDevice();
  const int32_t cull = device.GetRenderState(RenderState::CullMode);
  if (cull != kCullCounterClockwise) device.SetRenderState(RenderState::CullMode, kCullCounterClockwise);
  slot->Draw();
  if (cull != kCullCounterClockwise) device.SetRenderState(RenderState::CullMode, cull);
}

}  // namespace zv
