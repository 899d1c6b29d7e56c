/*
 * Loads army data sets from the game folder once, then drives the game's script player frame by
 * frame to record a figure's poses. PlayFigure expands each comma-separated step of a script and
 * calls the player until P is zero again. For each drawn frame it reads the keyframe's skeleton
 * from the pose store. SolePoint rebuilds the hip and knee from a recorded skeleton to find the
 * point under a foot.
 */
#include "tests/armydata/army_play.h"

#include <filesystem>
#include <stdexcept>

#include "figures/script_expansion.h"
#include "figures/script_player.h"
#include "render/joint.h"
#include "render/vectors.h"

namespace armytest {

const std::vector<std::string>& DataSets() {
  static const std::vector<std::string> sets = {"human-human", "human-ridu", "ridu-human",
                                                "ridu-ridu"};
  return sets;
}

const zv::ArmyData& LoadedArmy(const std::string& name) {
  static std::map<std::string, std::unique_ptr<zv::ArmyData>> loaded;
  auto found = loaded.find(name);
  if (found != loaded.end()) return *found->second;
  // The loader reads files relative to the working directory, so the directory is switched to the
  // game folder and restored after both success and failure.
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(ZV_GAME_DIR);
  auto army = std::make_unique<zv::ArmyData>();
  try {
    army->Load(name, zv::kPoseValues);
  } catch (...) {
    std::filesystem::current_path(previous);
    throw;
  }
  std::filesystem::current_path(previous);
  // Only a successful load is cached; a failed one rethrows and is tried again on the next call.
  return *(loaded[name] = std::move(army));
}

PlayedScript PlayFigure(const zv::ArmyData& army, int piece, const std::string& script, int number,
                        bool white, int x, int y) {
  const Vector3 base{x + 0.5f, 0, y + 0.5f};
  const Vector3 facing{0, 0, white ? 1.0f : -1.0f};
  const Vector3 up{0, 1, 0};
  int steps = 1;
  // Steps are separated by commas, so "a,b,c" has three.
  for (char c : script) steps += c == ',';

  PlayedScript played;
  for (int step = 0; step < steps; ++step) {
    const zv::StepExpansion e = zv::ExpandSteps(army, piece, script, step, number);
    int P = 0;
    int frames = 0;
    do {
      const zv::PlayedFrame f =
          zv::PlayScript(army, e.Script, e.EarlierFrames, P, 0.01, base, facing, up);
      PlayedPose pose;
      pose.drawn = f.Drawn;
      pose.step = step;
      if (f.Drawn) {
        pose.base = f.Base;
        pose.facing = f.Facing;
        pose.equipment = f.Equipment;
        // At a keyframe's index the pose store holds its value count, and the values follow it.
        pose.count = int(army.PoseStore.at(f.Keyframe));
        pose.values = &army.PoseStore.at(f.Keyframe + 1);
        pose.skeleton = zv::ReadSkeleton(pose.values, zv::MakeFigureFrame(f.Base, f.Facing, f.Up));
      }
      played.frames.push_back(pose);
      // A step running past 5000 frames is reported as endless instead of looping forever.
      if (++frames > 5000) throw std::runtime_error("step " + std::to_string(step) + " of " + script + " never ends");
    } while (P != 0);
    played.stepFrames.push_back(frames);
  }
  return played;
}

Vector3 SolePoint(const zv::PoseSkeleton& s, bool left, float thigh, float shin) {
  const Vector3 pelvis = s.Pelvis;
  const Vector3 spine = ScaledToLength(s.Spine, 0.7f);
  const Vector3 axis = -ScaledToLength(CrossProduct(s.PelvisForward, spine), 1);
  const Vector3 hip = pelvis + (left ? -1.0f : 1.0f) * axis / 20 - s.PelvisForward / 40;
  const Vector3 foot = left ? s.LeftFoot : s.RightFoot;
  const Vector3 knee = SolveJoint(hip, thigh, foot, shin, left ? s.LeftLegForward : s.RightLegForward);
  return foot + 0.05f * (foot - knee);
}

}  // namespace armytest
