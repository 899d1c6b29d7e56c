/*
 * Turns a Pose into the flat keyframe values of a figure. KeyframeValues rotates unit vectors
 * through roll, lean, twist and yaw to get the spine, chest, neck and head directions, places feet
 * and pelvis, and lowers the pelvis until both legs reach their feet. It then writes feet, hands,
 * pelvis and head directions, and for a tailed body the tail points. PutHand keeps each hand
 * within the arm's reach and derives the fingers from the elbow when none are given; PutTail walks
 * the tail segment by segment, keeping it above the ground. Blend gives the in-between poses.
 */
#include "tools/armygen/rig.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "render/joint.h"
#include "render/vectors.h"

namespace armygen {
namespace {

// Segment lengths (adding up to 1.6) and droop of the tail at rest.
constexpr float kTailLength[kTailSegments] = {0.2f, 0.25f, 0.3f, 0.3f, 0.3f, 0.25f};
// Negative pitch points a segment downwards (the rise is length times sin(pitch)), so the root of
// the tail droops and the tip lifts.
constexpr float kTailPitch[kTailSegments] = {-0.85f, -0.55f, -0.25f, -0.06f, 0.04f, 0.3f};
// Tail points are kept at least this far above rootY.
constexpr float kTailLowest = 0.04f;

Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a + t * (b - a); }
float Lerp(float a, float b, float t) { return a + t * (b - a); }

// Tilts up towards forward by `a`.
Vector3 TiltForward(const Vector3& v, float a) {
  // Rotation about the x axis: with a = π/2 the up vector (0, 1, 0) becomes (0, 0, 1), forward.
  const float c = std::cos(a), s = std::sin(a);
  return {v.x, v.y * c - v.z * s, v.y * s + v.z * c};
}

// Tilts up towards the right by `a`.
Vector3 TiltRight(const Vector3& v, float a) {
  // Rotation about the z axis: up (0, 1, 0) becomes (sin a, cos a, 0), leaning towards +x.
  const float c = std::cos(a), s = std::sin(a);
  return {v.x * c + v.y * s, -v.x * s + v.y * c, v.z};
}

Vector3 Unit(const Vector3& v) { return ScaledToLength(v, 1); }

void Put(std::vector<float>& out, const Vector3& v) {
  out.push_back(v.x);
  out.push_back(v.y);
  out.push_back(v.z);
}

// The figure code's hips for a pelvis point, pelvis forward and spine.
void Hips(const Vector3& pelvis, const Vector3& forward, const Vector3& spine, Vector3& left,
          Vector3& right) {
  // With forward (0, 0, 1) and spine (0, 1, 0) the cross product is (-1, 0, 0), so the negated
  // axis points right; each hip sits 0.05 to its side and 0.025 behind the pelvis.
  const Vector3 axis = -Unit(CrossProduct(forward, spine));
  right = pelvis + axis / 20 - forward / 40;
  left = pelvis - axis / 20 - forward / 40;
}

// Lowers the pelvis until both legs reach their feet.
void KeepFeetInReach(Vector3& pelvis, const Vector3& forward, const Vector3& spine,
                     const Vector3 feet[2], float reach) {
  Vector3 hip[2];
  Hips(pelvis, forward, spine, hip[kLeft], hip[kRight]);
  for (int i = 0; i < 2; ++i) {
    const Vector3 offset = hip[i] - pelvis;
    // Only the horizontal hip-to-foot distance is measured; the height is what gets solved.
    const float dx = pelvis.x + offset.x - feet[i].x;
    const float dz = pelvis.z + offset.z - feet[i].z;
    const float across = dx * dx + dz * dz;
    // A foot already out of reach sideways leaves the pelvis height unchanged.
    if (across >= reach * reach) continue;
    // The highest pelvis at which the hip is exactly `reach` from the foot; e.g. reach 0.8 and the
    // foot straight below gives a hip at most 0.8 above the foot. The min only ever lowers the
    // pelvis.
    const float highest = feet[i].y - offset.y + std::sqrt(reach * reach - across);
    pelvis.y = std::min(pelvis.y, highest);
  }
}

// Maps chest-frame coordinates (x side, y spine, z forward) into the figure frame; Point adds the
// origin, Direction does not.
struct ChestFrame {
  Vector3 origin, side, up, forward;
  Vector3 Point(const Vector3& p) const { return origin + p.x * side + p.y * up + p.z * forward; }
  Vector3 Direction(const Vector3& d) const { return d.x * side + d.y * up + d.z * forward; }
};

void PutHand(std::vector<float>& out, const HandControl& h, const ChestFrame& chest,
             const Vector3& shoulder, const Body& body) {
  Vector3 point = chest.Point(h.point);
  // Keep the hand within the arm's reach, and off the shoulder itself.
  const float longest = 0.97f * (body.upperArm + body.forearm);
  // For a human arm (0.28 and 0.35) the hand stays between 0.15 and about 0.611 from the shoulder,
  // so the arm is never fully straight or folded flat.
  const float shortest = std::fabs(body.upperArm - body.forearm) + 0.08f;
  Vector3 reach = point - shoulder;
  const float distance = Length(reach);
  if (distance > longest) point = shoulder + reach * (longest / distance);
  if (distance < shortest) point = shoulder + reach * (shortest / std::max(distance, 1e-4f));

  Vector3 along = Unit(chest.Direction(h.along));
  Vector3 fingers;
  if (Length(h.fingers) > 1e-4f) {
    fingers = chest.Direction(h.fingers);
  } else {
    Vector3 elbow;
    try {
      // With no fingers given, the fingers follow the forearm from the elbow, which is solved with
      // the reverse of the held direction as the bend hint.
      elbow = SolveJoint(shoulder, body.upperArm, point, body.forearm, -along);
    } catch (const std::domain_error&) {
      // When SolveJoint rejects that hint with std::domain_error, it is retried once with the hint
      // nudged.
      elbow = SolveJoint(shoulder, body.upperArm, point, body.forearm,
                         -along + Vector3{0.05f, 0, 0.05f});
    }
    fingers = point - elbow;
  }
  // The fingers are made perpendicular to the held direction; if they were nearly parallel to it,
  // any perpendicular is used.
  fingers = fingers - Dot(fingers, along) * along;
  if (Length(fingers) < 1e-3f) fingers = PerpendicularVector(along);
  // Ten values per hand: point, fingers, along and bend.
  Put(out, point);
  Put(out, Unit(fingers));
  Put(out, along);
  out.push_back(h.bend);
}

void PutTail(std::vector<float>& out, const Pose& p, const Vector3& start) {
  const float lowest = p.rootY + kTailLowest;
  Vector3 point = start;
  const float n = kTailSegments;
  for (int k = 0; k < kTailSegments; ++k) {
    // The swing grows towards the tip ((k + 1) / 6), the cosine and sine of 0.7k make the wave,
    // tailTurn turns every segment and tailCurl adds k times more per segment.
    const float swing =
        (k + 1) / n * (p.tailSwing * std::cos(0.7f * k) + p.tailWave * std::sin(0.7f * k)) +
        p.tailTurn + p.tailCurl * k;
    // The lift fades towards the tip: full on the first segment, one sixth on the last.
    float pitch = kTailPitch[k] + p.tailLift * (1 - k / n);
    const float length = kTailLength[k];
    // The tail lies on the ground rather than passing through it.
    const float lowestRise = lowest - point.y;
    // If the segment would end below the lowest height, its pitch is raised so that its end lies
    // exactly on it; the clamp keeps asin defined.
    if (length * std::sin(pitch) < lowestRise)
      pitch = std::asin(std::clamp(lowestRise / length, -1.0f, 1.0f));
    // Segments run backwards from the figure's facing, turned left by their swing.
    const Vector3 back = TurnLeft({0, 0, -1}, p.yaw + swing);
    point += length * (std::cos(pitch) * back + Vector3{0, std::sin(pitch), 0});
    Put(out, point);
  }
}

}  // namespace

const Body& HumanBody() {
  // Fields in order: thigh, shin, upper arm, forearm, pelvis at rest, hands, tail; one static
  // instance, so every call returns the same reference.
  static const Body body{0.4f, 0.45f, 0.28f, 0.35f, 0.83f, true, false};
  return body;
}

const Body& RiduBody() {
  static const Body body{0.42f, 0.48f, 0.34f, 0.35f, 0.89f, false, true};
  return body;
}

Vector3 TurnLeft(const Vector3& v, float a) {
  const float c = std::cos(a), s = std::sin(a);
  return {v.x * c - v.z * s, v.y, v.x * s + v.z * c};
}

Pose Blend(const Pose& a, const Pose& b, float t) {
  Pose r = a;
  r.rootX = Lerp(a.rootX, b.rootX, t);
  r.rootZ = Lerp(a.rootZ, b.rootZ, t);
  r.rootY = Lerp(a.rootY, b.rootY, t);
  r.yaw = Lerp(a.yaw, b.yaw, t);
  r.pelvisY = Lerp(a.pelvisY, b.pelvisY, t);
  r.pelvisSide = Lerp(a.pelvisSide, b.pelvisSide, t);
  r.pelvisForward = Lerp(a.pelvisForward, b.pelvisForward, t);
  r.lean = Lerp(a.lean, b.lean, t);
  r.roll = Lerp(a.roll, b.roll, t);
  r.twist = Lerp(a.twist, b.twist, t);
  r.neckLean = Lerp(a.neckLean, b.neckLean, t);
  r.headYaw = Lerp(a.headYaw, b.headYaw, t);
  r.headPitch = Lerp(a.headPitch, b.headPitch, t);
  for (int i = 0; i < 2; ++i) {
    r.foot[i] = Lerp(a.foot[i], b.foot[i], t);
    r.footYaw[i] = Lerp(a.footYaw[i], b.footYaw[i], t);
    r.footPitch[i] = Lerp(a.footPitch[i], b.footPitch[i], t);
    r.hand[i].point = Lerp(a.hand[i].point, b.hand[i].point, t);
    r.hand[i].along = Lerp(a.hand[i].along, b.hand[i].along, t);
    r.hand[i].fingers = Lerp(a.hand[i].fingers, b.hand[i].fingers, t);
    // The hand shape is a choice between fist and open hand, so it switches halfway instead of
    // blending.
    r.hand[i].bend = t < 0.5f ? a.hand[i].bend : b.hand[i].bend;
  }
  r.tailSwing = Lerp(a.tailSwing, b.tailSwing, t);
  r.tailWave = Lerp(a.tailWave, b.tailWave, t);
  r.tailLift = Lerp(a.tailLift, b.tailLift, t);
  r.tailTurn = Lerp(a.tailTurn, b.tailTurn, t);
  r.tailCurl = Lerp(a.tailCurl, b.tailCurl, t);
  return r;
}

std::vector<float> KeyframeValues(const Pose& p, const Body& body) {
  const Vector3 root{p.rootX, p.rootY, p.rootZ};
  const auto torso = [&](const Vector3& v) {
    // Roll is applied first, then lean, then the facing.
    return TurnLeft(TiltForward(TiltRight(v, p.roll), p.lean), p.yaw);
  };
  const Vector3 spine = torso({0, 1, 0});
  const Vector3 pelvisForward = torso({0, 0, 1});
  ChestFrame chest;
  chest.side = torso(TurnLeft({1, 0, 0}, p.twist));
  chest.up = spine;
  chest.forward = torso(TurnLeft({0, 0, 1}, p.twist));
  // The neck follows 0.4 of the head's pitch as well as its own lean.
  const Vector3 neck = torso(TurnLeft(TiltForward({0, 1, 0}, p.neckLean + 0.4f * p.headPitch), p.twist));
  const auto head = [&](const Vector3& v) {
    return torso(TurnLeft(TurnLeft(TiltForward(v, p.headPitch), p.headYaw), p.twist));
  };

  Vector3 feet[2];
  Vector3 legForward[2];
  for (int i = 0; i < 2; ++i) {
    feet[i] = root + TurnLeft(p.foot[i], p.yaw);
    // A leg's forward points along its foot yaw, tilted up by its foot pitch.
    legForward[i] =
        TurnLeft({0, std::sin(p.footPitch[i]), std::cos(p.footPitch[i])}, p.yaw + p.footYaw[i]);
  }
  Vector3 pelvis = root + TurnLeft({p.pelvisSide, p.pelvisY, p.pelvisForward}, p.yaw);
  // Legs reach only 98.5% of their length, so the knees never lock straight.
  KeepFeetInReach(pelvis, pelvisForward, spine, feet, 0.985f * (body.thigh + body.shin));

  chest.origin = pelvis + 0.7f * spine;
  // With the neck up and the chest facing +z this is (0.2, 0, 0): the right shoulder sits 0.2 to
  // the right of the chest origin and the left one 0.2 to the left.
  const Vector3 shoulder = CrossProduct(0.2f * Unit(neck), chest.forward);

  std::vector<float> out;
  // 12 values for the feet, 10 per hand and 21 for pelvis to head make 53, plus three per tail
  // point.
  out.reserve(53 + 3 * kTailSegments);
  Put(out, feet[kLeft]);
  Put(out, legForward[kLeft]);
  Put(out, feet[kRight]);
  Put(out, legForward[kRight]);
  PutHand(out, p.hand[kLeft], chest, chest.origin - shoulder, body);
  PutHand(out, p.hand[kRight], chest, chest.origin + shoulder, body);
  Put(out, pelvis);
  Put(out, pelvisForward);
  Put(out, spine);
  Put(out, chest.forward);
  Put(out, neck);
  Put(out, head({0, 0, 1}));
  Put(out, head({0, 1, 0}));
  // The tail starts 0.1 behind the pelvis.
  if (body.hasTail) PutTail(out, p, pelvis - pelvisForward / 10);
  return out;
}

}  // namespace armygen
