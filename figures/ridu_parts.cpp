// The Ridu figure's head, neck, shoulder insignia and tail.
#include <algorithm>
#include <numbers>

#include "figures/ridu.h"
#include "render/figure_weapons.h"
#include "render/figure_strips.h"
#include "render/round_shapes.h"
#include "render/tube.h"
#include "render/vectors.h"

namespace zv {

void AddRiduHead(DrawFieldCollection& out, const Vector3& H, const Vector3& headDirection,
                 const Vector3& headUp, const FigureTextures& t, bool spikes) {
  const Vector3 D = ScaledToLength(headDirection, 0.1f);  // forward
  const Vector3 u = ScaledToLength(headUp, 0.08f);        // up
  const Vector3 S = ScaledToLength(CrossProduct(D, u), 0.08f);
  // A long head reaching forward into a snout.
  const Vector3 centre = H + 0.6f * D + 0.9f * u;
  AddEllipsoidStrip(out, centre, 1.5f * D, 1.1f * u, 1.1f * S, t.Scales, 6, 4);
  // Eyes high on the sides of the head: a green lid over a grey eyeball.
  const Vector3 side = ScaledToLength(S, 0.27f * 0.1f * 2.2f);
  for (float k : {-0.8f, 0.8f}) {
    AddSphereStrip(out, centre + 0.8f * D + 0.8f * u + k * side + 0.1f * u, 0.015f, t.Scales, 6, 2);
    AddSphereStrip(out, centre + 0.85f * D + 0.8f * u + k * side, 0.015f, t.Grau, 6, 2);
  }
  // Three spikes on shafts run back from the crown.
  for (float k : {-0.5f, 0.0f, 0.5f}) {
    if (!spikes) break;
    const Vector3 root = centre - 0.3f * D + 0.9f * u + k * S;
    const Vector3 bend = root - 0.6f * D + 0.9f * u + 0.6f * k * S;
    AddSpike(out, root, bend, 0.01f, true, bend - 0.8f * D + 0.4f * u + 0.4f * k * S, 0.005f);
  }
  // The mouth: a dark band around the lower front of the snout, just inside
  // its surface, so it shows between the corners of the coarse snout.
  TubeAxes mouth;
  mouth.UseU = true;
  mouth.U = 1.1f * S;
  mouth.UseV = true;
  mouth.V = -1.1f * u;  // angle 0 points down
  // An open band, seen from both sides.
  const size_t first = out.TexturedItems().size();
  AddTube(out, centre + 0.9f * D, 0.95f * 0.8f, centre + 1.2f * D, 0.95f * 0.6f, t.Schwarz, 8, 8, 0,
          -std::numbers::pi_v<float> / 2, 0.7f * std::numbers::pi_v<float>, mouth);
  out.AddBackFaces(first);
}

HeadFrame RiduHeadFrame(const Vector3& H, const Vector3& headDirection, const Vector3& headUp) {
  // The skull's centre lies 0.06 forward of and 0.072 above the head point;
  // the brow ring sits a little behind it, half way up the skull.
  return MakeHeadFrame(H, headDirection, headUp, 0.03f, 0.12f, 0.074f, 0.09f, 0.04f);
}

void AddRiduNeck(DrawFieldCollection& out, const BodyJoints& j, const Vector3& chestForward,
                 const FigureTextures& t) {
  TubeAxes axes;
  axes.UseU = true;
  axes.U = ScaledToLength(CrossProduct(CrossProduct(j.Neck, chestForward), j.Neck), 1);
  axes.UseV = true;
  axes.V = ScaledToLength(CrossProduct(axes.U, j.Neck), 1);
  // Longer than the Human neck, reaching into the head; thin and tapering.
  AddTube(out, j.NeckPoint - 0.05f * j.Neck, 0.07f, j.HeadPoint + 0.3f * j.Neck, 0.045f, t.Scales,
          8, 8, 1, 0, kFullTurn, axes);
}

void AddRiduInsignia(DrawFieldCollection& out, const BodyJoints& j, const Vector3& chestForward,
                     const std::string& typePattern, const FigureTextures& t) {
  const Vector3 A = ScaledToLength(chestForward, 0.01f);
  const Vector3 V = ScaledToLength(j.Neck, 0.09f);
  const Vector3 C = ScaledToLength(j.Shoulder, 0.1f);
  const Vector3 Q = j.NeckPoint + 0.9f * V - 3.0f * A;
  // Each stripe is a short round bar lying on the shoulder, running outwards.
  TubeAxes section;
  section.UseU = true;
  section.U = 0.15f * ScaledToLength(chestForward, 1);
  section.UseV = true;
  section.V = 0.15f * ScaledToLength(j.Neck, 1);
  for (float i : {-1.0f, 1.0f})
    for (int k = -1; k <= 1; ++k) {
      const char stripe = k + 1 < int(typePattern.size()) ? typePattern[k + 1] : ' ';
      if (stripe != '1' && stripe != '2') continue;
      const Vector3 inner = Q + float(k) * 2.5f * A + i * 0.5f * C;
      AddClosedTube(out, inner, 0.1f, inner + i * C - V / 4, 0.1f,
                    stripe == '1' ? t.Hblau : t.Gelb, 8, 8, 1, section);
    }
}

void AddRiduTail(DrawFieldCollection& out, const PoseSkeleton& s, const std::vector<Vector3>& tail,
                 const TextureRef& texture) {
  Vector3 P = s.Pelvis - s.PelvisForward / 10;
  float r = 0.02f;
  float L = 1.6f;
  for (const Vector3& Q : tail) {
    const float d = Length(Q - P);
    if (d < 1e-6f) continue;  // a point on the tail's end adds nothing
    const float len = std::min(d, L);
    const Vector3 E = P + (Q - P) * (len / d);
    const float r2 = r - len / 80;
    // Where the tail bends, the ends of its parts show: they are closed.
    AddClosedTube(out, P, r, E, r2, texture, 5, 5, 1);
    L -= len;
    P = E;
    r = r2;
    if (L < 0.01f) break;
  }
  if (L > 0.01f) AddCone(out, P, {P.x, P.y - L, P.z}, r, texture, 6);
}

}  // namespace zv
