/*
 * Builds pose sequences that move a piece: turning on the spot, walking a path in a set number of
 * steps, and leaping forward. Every frame starts from the style's rest pose and overrides root
 * position, yaw, feet, hands and tail. Feet are worked out in the figure frame and then put into
 * the pose's root frame by PlaceFoot, so they stay planted while the root moves or turns. Walk
 * speed comes from a Curve through the footfall times; the leap is driven by fixed keyed Curves
 * over 45 frames.
 */
#include "tools/armygen/locomotion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "render/vectors.h"
#include "tools/armygen/clip.h"

namespace armygen {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Peak foot lift of a full step; steps shorter than 0.5 lift proportionally less.
constexpr float kStepLift = 0.09f;

// Puts a foot given in the figure frame into the pose's root frame.
void PlaceFoot(Pose& p, int side, const Vector3& world, float worldYaw, const PieceStyle& style) {
  // Removes the root position and undoes the pose's yaw; the foot's yaw is likewise made relative
  // to the pose and keeps the rest pose's splay.
  p.foot[side] = TurnLeft(world - Vector3{p.rootX, 0, p.rootZ}, -p.yaw);
  p.footYaw[side] = worldYaw - p.yaw + style.rest.footYaw[side];
}

// 0 at both ends of a path, 1 on its middle part.
float Bow(float u) { return SmoothStep(std::min(u, 1 - u) / 0.3f); }

}  // namespace

int TurnFrames(float angle) {
  const float a = std::fabs(angle);
  if (a < 1e-4f) return 4;
  // A quarter turn (pi/2) gives 5 + 7 = 12 frames, a half turn 19; a near-zero angle still gets 4.
  return int(std::lround(5 + 7 * a / (kPi / 2)));
}

std::vector<Pose> Turn(const PieceStyle& style, float from, float to, float x, float z, int frames) {
  if (frames <= 0) frames = TurnFrames(to - from);
  const Vector3 at{x, 0, z};
  const int first = to >= from ? kLeft : kRight;  // the foot on the side turned to leads
  std::vector<Pose> out;
  for (int f = 0; f < frames; ++f) {
    // A single frame goes straight to u = 1, the end pose, and avoids dividing by zero.
    const float u = frames > 1 ? float(f) / float(frames - 1) : 1.0f;
    Pose p = style.rest;
    p.rootX = x;
    p.rootZ = z;
    p.yaw = from + (to - from) * SmoothStep(u);
    for (int side : {kLeft, kRight}) {
      // One foot after the other: never both off the ground.
      const float start = side == first ? 0.0f : 0.5f;
      // The leading foot moves while u runs 0..0.5, the other while u runs 0.5..1; at u = 0.75 the
      // leader is done and the other is at v = 0.5.
      const float v = std::clamp((u - start) / 0.5f, 0.0f, 1.0f);
      const float footYaw = from + (to - from) * SmoothStep(v);
      Vector3 world = at + TurnLeft(style.rest.foot[side], footYaw);
      if (std::fabs(to - from) > 1e-4f) world.y += 0.06f * std::sin(kPi * v);
      PlaceFoot(p, side, world, footYaw, style);
    }
    // Tail and head swing are zero at the start and end of the turn and peak midway, tail against
    // the turn, head into it.
    p.tailSwing = -0.5f * (to - from) * std::sin(kPi * u);
    p.headYaw = 0.25f * (to - from) * std::sin(kPi * u);
    out.push_back(p);
  }
  return out;
}

Walk MakeWalk(const PieceStyle& style, const WalkPlan& plan) {
  // Expects from and to apart and plan.steps of at least 1, as length and n divide below.
  const Vector3 line = plan.to - plan.from;
  const float length = Length(line);
  const Vector3 dir = line / length;
  const Vector3 leftOfPath = TurnLeft(dir, kPi / 2);
  const int n = plan.steps;
  const float fs = float(plan.framesPerStep);
  const float end = n * fs + plan.closingFrames;

  // Where along the path each foot lands and when; the pelvis passes midway
  // between the feet at every footfall.
  std::vector<float> landAt(n + 2, 0), landTime(n + 2, 0);
  for (int j = 1; j <= n; ++j) {
    landAt[j] = length * j / n;
    landTime[j] = j * fs;
  }
  landAt[n + 1] = length;
  // Index n + 1 is the closing step, landing at the path's end when the closing frames run out.
  // Length 2, n = 4, framesPerStep 10, closing 8 give landAt 0, 0.5, 1, 1.5, 2, 2 and landTime 0,
  // 10, 20, 30, 40, 48.
  landTime[n + 1] = end;
  Curve progress;
  progress.Add(0, 0);
  // In that example the knots are (10, 0.25) to (40, 1.75), evenly spaced on a line, so the middle
  // runs at a steady speed, while the flat ends ease in and out.
  for (int j = 1; j <= n; ++j) progress.Add(landTime[j], (landAt[j] + landAt[j - 1]) / 2);
  progress.Add(end, length);
  // The steady speed per frame: 2 / 4 / 10 = 0.05 in the example, used to normalise the measured
  // speed below.
  const float cruise = length / n / fs;

  const auto pathPoint = [&](float s) {
    // Bow makes the sideways bulge zero at both ends of the path and full over its middle 40
    // percent.
    return plan.from + s * dir + plan.bend * Bow(s / length) * plan.bendDirection;
  };

  Walk walk;
  for (int j = 1; j <= n + 1; ++j) walk.footfalls.push_back(int(std::lround(landTime[j])));
  // One frame past the end time: 49 frames for end 48.
  const int frames = int(std::lround(end)) + 1;
  for (int f = 0; f < frames; ++f) {
    const float t = float(f);
    Pose p = style.rest;
    const float s = progress.At(t);
    const Vector3 root = pathPoint(s);
    p.rootX = root.x;
    p.rootZ = root.z;
    p.yaw = plan.yaw;
    // Speed by central difference over one frame; amp clamps it to 0..1 so sway and swing shrink
    // while starting and stopping.
    const float speed = (progress.At(t + 0.5f) - progress.At(t - 0.5f)) / cruise;
    const float amp = std::clamp(speed, 0.0f, 1.0f);
    // Phase advances by pi per step, so each swing changes sign with every footfall.
    const float phase = kPi * t / fs;

    for (int side : {kLeft, kRight}) {
      // Footfalls of this foot: the left lands on odd steps, the right on
      // even ones, and whichever did not make the last step closes up.
      float from = 0, to = 0, t0 = 0, t1 = 0;
      bool moving = false;
      float planted = 0;
      for (int j = 1; j <= n + 1; ++j) {
        // The closing step goes to the foot that did not make step n: with n = 4 the right foot
        // makes step 4, so the left closes up.
        const bool mine = j <= n ? ((j % 2 == 1) == (side == kLeft)) : ((n % 2 == 1) != (side == kLeft));
        if (!mine) continue;
        if (t < landTime[j - 1]) break;
        // The foot swings from its last landing to landAt[j] between the previous footfall (the
        // other foot's) and its own.
        if (t <= landTime[j]) {
          moving = true;
          from = planted;
          to = landAt[j];
          t0 = landTime[j - 1];
          t1 = landTime[j];
          break;
        }
        planted = landAt[j];
      }
      float along = planted;
      float lift = 0;
      if (moving) {
        const float v = (t - t0) / (t1 - t0);
        along = from + (to - from) * SmoothStep(v);
        // A 0.25 step lifts half of kStepLift, at its peak when v = 0.5.
        lift = kStepLift * std::sin(kPi * v) * std::min(1.0f, (to - from) / 0.5f);
      }
      const float across = side == kLeft ? 0.1f : -0.1f;
      Vector3 foot = pathPoint(along) + across * leftOfPath;
      foot.y = kFootOnGround + lift;
      PlaceFoot(p, side, foot, plan.yaw, style);
    }

    // Lean into the walk, swing the free arm against the legs, sway the
    // tail along.
    p.lean += 0.07f * amp;
    p.pelvisSide += 0.015f * amp * std::sin(phase);
    p.twist += 0.06f * amp * std::sin(phase);
    const float swing = 0.13f * amp * std::sin(phase);
    // A hand whose rest bend is not 1 swings against the legs; a right hand with bend 1 bobs
    // instead, one full cycle per step.
    if (style.rest.hand[kLeft].bend != 1) p.hand[kLeft].point.z -= swing;
    if (style.rest.hand[kRight].bend != 1) p.hand[kRight].point.z += swing;
    else p.hand[kRight].point.y += 0.02f * amp * std::sin(2 * phase);
    p.tailSwing = 0.3f * amp * std::sin(phase);
    p.tailWave = 0.3f * amp * std::cos(phase);
    walk.frames.push_back(p);
  }
  return walk;
}

std::vector<Pose> Leap(const PieceStyle& style, float distance) {
  const float d = distance;
  const float g = kFootOnGround;
  const float h = style.rest.pelvisY;
  // Root, feet and pelvis height over the leap: crouch, take off, fly,
  // land in a crouch, stand up.
  Curve rootZ, footZ, footY, pelvisY, lean, arms;
  // The root runs from -d to 0, so the leap ends at the pose's origin; it crouches by 7, flies
  // through 19, lands at 28 and stands again by 44.
  for (auto [t, v] : {std::pair{0.f, -d}, {7.f, -d}, {10.f, -d + 0.12f}, {19.f, -d / 2},
                      {28.f, -0.08f}, {32.f, 0.f}, {44.f, 0.f}})
    rootZ.Add(t, v);
  for (auto [t, v] : {std::pair{0.f, -d}, {9.f, -d}, {19.f, -d / 2 + 0.1f}, {28.f, 0.f}, {44.f, 0.f}})
    footZ.Add(t, v);
  for (auto [t, v] : {std::pair{0.f, g}, {9.f, g}, {14.f, g + 0.4f}, {22.f, g + 0.4f}, {28.f, g},
                      {44.f, g}})
    footY.Add(t, v);
  for (auto [t, v] : {std::pair{0.f, h}, {7.f, h - 0.17f}, {11.f, h + 0.05f}, {19.f, h + 0.42f},
                      {27.f, h + 0.05f}, {32.f, h - 0.18f}, {44.f, h}})
    pelvisY.Add(t, v);
  for (auto [t, v] : {std::pair{0.f, 0.f}, {7.f, 0.32f}, {12.f, 0.12f}, {24.f, 0.1f},
                      {32.f, 0.35f}, {44.f, 0.f}})
    lean.Add(t, v);
  for (auto [t, v] : {std::pair{0.f, 0.f}, {7.f, -1.f}, {15.f, 1.f}, {26.f, 0.6f}, {44.f, 0.f}})
    arms.Add(t, v);

  std::vector<Pose> out;
  for (int f = 0; f <= 44; ++f) {
    const float t = float(f);
    Pose p = style.rest;
    p.rootZ = rootZ.At(t);
    p.pelvisY = pelvisY.At(t);
    p.lean = lean.At(t);
    const float a = arms.At(t);
    for (int side : {kLeft, kRight}) {
      Vector3 foot = style.rest.foot[side];
      // Stored relative to the root; in flight the feet spread fore and aft by 0.06 times their
      // lift, 0.024 at the 0.4 peak.
      foot.z = footZ.At(t) - p.rootZ + (side == kLeft ? 0.06f : -0.06f) * std::min(1.0f, footY.At(t) - g);
      foot.y = footY.At(t);
      p.foot[side] = foot;
      p.footPitch[side] = 0.5f * (footY.At(t) - g);
      // Arms swing back (a = -1 at frame 7), then forward and up; only positive a raises hands and
      // tail.
      p.hand[side].point.z += 0.12f * a;
      p.hand[side].point.y += 0.08f * std::max(a, 0.0f);
    }
    p.tailLift = 0.4f * std::max(a, 0.0f);
    p.headPitch = -0.5f * p.lean;
    out.push_back(p);
  }
  return out;
}

}  // namespace armygen
