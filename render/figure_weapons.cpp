/*
 * Builds each weapon from tubes, cones, boxes, arcs and spheroids placed around a grip point and
 * one or two direction vectors. The mace, sword, axe and bow first rescale their directions and
 * complete them to a frame by cross products, so only the directions of those inputs matter.
 * AddSpear and AddStaff instead take the length of v as the weapon's length. AddSpike makes the
 * points: AddSpear puts one on a shaft, and AddStaff and the bow's arrow go through AddSpear,
 * while AddMace packs its spikes into one cone list instead. Each Make* function runs its Add*
 * counterpart on a fresh collection.
 */
#include "render/figure_weapons.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "render/arc_tube.h"
#include "render/figure_strips.h"
#include "render/flat_shapes.h"
#include "render/round_shapes.h"
#include "render/texture_table.h"
#include "render/tube.h"
#include "render/vectors.h"

namespace {

// Colour indices of the shared textures.
constexpr int16_t kBrown = 6;
constexpr int16_t kGrey = 7;
constexpr int16_t kLightBlue = 9;

}  // namespace

void AddSpike(DrawFieldCollection& out, const Vector3& p0, const Vector3& p1, float r0,
              bool with_shaft, const Vector3& p2, float r1) {
  const TextureRef grey = TextureByColorIndex(kGrey);
  // The cone's base shows where it is wider than what it sits on: closed.
  if (with_shaft) {
    // The tube ends at p1 with radius r1 and the cone starts there with the same radius, so the
    // shaft and the point meet flush.
    AddClosedTube(out, p0, r0, p1, r1, grey, 5, 5);
    AddLiddedTube(out, p1, r1, p2, 0.0f, grey, 6, 1, TubeLids::AtP1, 1);
  } else {
    AddLiddedTube(out, p0, r0, p1, 0.0f, grey, 6, 1, TubeLids::AtP1, 1);
  }
}

DrawFieldCollection MakeSpike(const Vector3& p0, const Vector3& p1, float r0, bool with_shaft,
                              const Vector3& p2, float r1) {
  DrawFieldCollection out;
  AddSpike(out, p0, p1, r0, with_shaft, p2, r1);
  return out;
}

void AddSpear(DrawFieldCollection& out, const Vector3& p, const Vector3& v,
              const TextureRef& texture, float r) {
  // The point takes the last tenth of v. For example, v of length 1 gives a 0.9 shaft and a 0.1
  // cone of base radius r, grey whatever `texture` is.
  const Vector3 head = p + 0.9f * v;
  AddClosedTube(out, p, r, head, r, texture, 5, 5);
  AddSpike(out, head, p + v, r, false, {}, 0);
}

DrawFieldCollection MakeSpear(const Vector3& p, const Vector3& v, const TextureRef& texture, float r) {
  DrawFieldCollection out;
  AddSpear(out, p, v, texture, r);
  return out;
}

void AddStaff(DrawFieldCollection& out, const Vector3& p, const Vector3& v) {
  // The shaft is 2.43·|v| long and the point 0.27·|v|, both of radius 0.02.
  AddSpear(out, p, 2.7f * v, TextureByColorIndex(kBrown), 0.02f);
}

DrawFieldCollection MakeStaff(const Vector3& p, const Vector3& v) {
  DrawFieldCollection out;
  AddStaff(out, p, v);
  return out;
}

void AddMace(DrawFieldCollection& out, const Vector3& p, const Vector3& v_in) {
  const TextureRef brown = TextureByColorIndex(kBrown);
  const TextureRef grey = TextureByColorIndex(kGrey);
  // q only needs to be square to v_in. Both q and v are made unit further down, after v has placed
  // the handle.
  Vector3 q = PerpendicularVector(v_in);
  // The handle is 0.5 long whatever the length of v_in, and its end e is the centre of the mace
  // head.
  Vector3 v = ScaledToLength(v_in, 0.5f);
  const Vector3 e = p + v;
  AddClosedTube(out, p, 0.02f, e, 0.02f, brown, 5, 5);
  // Axis v/10 is 0.05 long, and g 1 makes the ball round with radius 0.05.
  AddSpheroidStrip(out, e, v / 10, brown, 1.0f, 6, 4);

  ScaleToLength(q, 1.0f);
  ScaleToLength(v, 1.0f);
  // With q and v unit and square to each other, w is unit and square to both, so q and w span the
  // plane across the handle.
  const Vector3 w = CrossProduct(q, v);
  ConeSpike spikes[18];
  int k = 0;
  // Six directions 60° apart around the handle, each tilted by −45°, 0 and 45° towards v, give 6·3
  // = 18 spikes, which fills spikes exactly.
  for (int i = 0; i <= 5; ++i) {
    const double phi = i * std::numbers::pi / 3;
    const Vector3 around = w * static_cast<float>(std::cos(phi)) + q * static_cast<float>(std::sin(phi));
    for (int j = -1; j <= 1; ++j) {
      const double theta = j * std::numbers::pi / 4;
      // dir is 0.04 long, so each cone's base sits 0.04 from e, inside the 0.05 ball, and its apex
      // 0.08 out.
      const Vector3 dir =
          (around * static_cast<float>(std::cos(theta)) + v * static_cast<float>(std::sin(theta))) / 25;
      spikes[k++] = {e + dir, e + 2 * dir, 0.01f};  // a spike without shaft
    }
  }
  AddConeList(out, spikes, grey, 6);
}

DrawFieldCollection MakeMace(const Vector3& p, const Vector3& v) {
  DrawFieldCollection out;
  AddMace(out, p, v);
  return out;
}

void AddSword(DrawFieldCollection& out, const Vector3& p, const Vector3& d_in, const Vector3& f_in,
              const TextureRef& grip, const TextureRef& blade, const SwordSize& size) {
  // n = d × f and then f = n × d make f square to d within the plane of d and f_in, so a slanted
  // f_in still gives a flat blade.
  Vector3 n = CrossProduct(d_in, f_in);
  Vector3 f = CrossProduct(n, d_in);
  Vector3 d = ScaledToLength(d_in, size.BladeLength);
  ScaleToLength(f, size.BladeWidth / 2);
  ScaleToLength(n, size.BladeThickness);
  AddClosedTube(out, p, 1.0f, p + d, 1.0f, blade, 4, 4, 0, TubeAxes{true, f, true, n});

  // d and f are rescaled in place after the blade is built, keeping their directions for the grip
  // and the guard. The standard size, for example, gives a 0.15 grip over the 0.4 blade.
  ScaleToLength(d, size.GripLength);
  ScaleToLength(f, size.GuardLength / 2);
  const Vector3 q = p + d;
  AddClosedTube(out, p, size.GripRadius, q, size.GripRadius, grip, 5, 5);
  // The guard runs from q − f to q + f, so it is GuardLength long in all and centred on the grip's
  // end.
  AddClosedTube(out, q - f, size.GuardRadius, q + f, size.GuardRadius, grip, 4, 4);
}

DrawFieldCollection MakeSword(const Vector3& p, const Vector3& d, const Vector3& f,
                              const TextureRef& grip, const TextureRef& blade, float blade_length,
                              float grip_length, float grip_radius, float blade_width,
                              float blade_thickness, float guard_length, float guard_radius) {
  DrawFieldCollection out;
  AddSword(out, p, d, f, grip, blade,
           SwordSize{blade_length, grip_length, grip_radius, blade_width, blade_thickness,
                     guard_length, guard_radius});
  return out;
}

void AddStandardSword(DrawFieldCollection& out, const Vector3& p, const Vector3& d,
                      const Vector3& f, const TextureRef& grip, const TextureRef& blade) {
  AddSword(out, p, d, f, grip, blade, kStandardSword);
}

DrawFieldCollection MakeStandardSword(const Vector3& p, const Vector3& d, const Vector3& f,
                                      const TextureRef& grip, const TextureRef& blade) {
  DrawFieldCollection out;
  AddStandardSword(out, p, d, f, grip, blade);
  return out;
}

void AddAxe(DrawFieldCollection& out, const Vector3& p, const Vector3& v1_in, const Vector3& v2_in) {
  const Vector3 w = CrossProduct(v1_in, v2_in);
  // v2 is rebuilt square to v1 within the plane of v1 and v2_in, and n completes the unit frame,
  // so the handle is exactly 0.7 long.
  const Vector3 v2 = ScaledToLength(CrossProduct(w, v1_in), 1.0f);
  const Vector3 v1 = ScaledToLength(v1_in, 1.0f);
  const Vector3 n = CrossProduct(v1, v2);
  const Vector3 c = p + 0.7f * v1;
  AddClosedTube(out, p, 0.02f, c, 0.02f, TextureByColorIndex(kBrown), 5, 5);

  // Inner edge 0.1 long and 0.01 off the axis, outer edge 0.2 long and
  // sharp, 0.1 out along v2; the other four corners mirror these through c,
  // so the blade is double.
  BoxCorners corners;
  for (int a = 0; a <= 1; ++a) {
    for (int b = 0; b <= 1; ++b) {
      // For example, corner 3 (a 1, b 1) is c + 0.1·v1 + 0.1·v2, and corner 0 (a 0, b 0) is c −
      // 0.05·v1 + 0.01·n.
      corners[2 * a + b] = c + ((a + 1) * (b / 10.0f - 0.05f)) * v1 + ((1 - a) / 100.0f) * n +
                           (a / 10.0f) * v2;
    }
  }
  // 2c − x reflects a corner through c: corner 3 becomes corner 4 at c − 0.1·v1 − 0.1·v2, and the
  // inner edge's +0.01·n turns into −0.01·n.
  for (int q = 0; q <= 3; ++q) corners[4 + q] = 2 * c - corners[3 - q];
  AddBoxFromCorners(out, corners, TextureByColorIndex(kGrey), kNoOutline);
}

DrawFieldCollection MakeAxe(const Vector3& p, const Vector3& v1, const Vector3& v2) {
  DrawFieldCollection out;
  AddAxe(out, p, v1, v2);
  return out;
}

void AddBow(DrawFieldCollection& out, const Vector3& p, const Vector3& v1_in, const Vector3& v2_in,
            int16_t draw, bool with_arrow) {
  const TextureRef brown = TextureByColorIndex(kBrown);
  const TextureRef grey = TextureByColorIndex(kGrey);
  const Vector3 v1 = ScaledToLength(v1_in, 1.0f);
  const Vector3 v2 = ScaledToLength(v2_in, 1.0f);
  const Vector3 n = CrossProduct(v1, v2);
  // This is a bar 0.7 along v1 with a square section of side 1/15, centred on the line from p
  // along v1.
  AddBox(out, p - v2 / 30 - n / 30, 0.7f * v1, v2 / 15, n / 15, brown, kNoOutline);

  // Draw values other than 0 and 1 extrapolate the same linear formulas.
  const float d = draw;
  // Draw 0 gives k1 0.2, k2 1, reach 0.9, limbs centred at p + 0.2·v1 and the nock at p + 0.51·v1
  // + 0.04·n. Draw 1 gives k1 0, k2 1.45, reach 0.7, centre p and the nock at p + 0.21·v1 +
  // 0.04·n, 0.3 further back.
  const float k1 = (1 - d) / 5;
  const float k2 = 1 + 0.45f * d;
  const float reach = 0.7f + k1;
  const Vector3 centre = p + k1 * v1;
  const Vector3 nock = p + (0.21f + 1.5f * k1) * v1 + n / 25;
  const float sin08 = std::sin(0.8f), cos08 = std::cos(0.8f);
  for (int i = 0; i <= 1; ++i) {
    // s mirrors the limb: i 0 bends towards −v2 and i 1 towards +v2.
    const float s = i == 0 ? -1.0f : 1.0f;
    const Vector3 sine_axis = (s * reach) * v2;
    const Vector3 cosine_axis = k2 * v1;
    AddArc(out, centre, sine_axis, cosine_axis, 0.45f, 0.008f, 24, 6, brown, 0.8f);
    // This is where the string ends on the limb. At draw 0 it is p + 0.52·v1 ± 0.28·v2, level with
    // the nock at 0.51; at draw 1 it is p + 0.47·v1 ± 0.22·v2, 0.26 ahead of the nock.
    const Vector3 tip = centre + 0.45f * (sin08 * cosine_axis + cos08 * sine_axis);
    AddClosedTube(out, nock, 0.003f, tip, 0.003f, grey, 3, 3);
  }
  // The arrow starts at the nock and runs 0.5 along v1, with its last 0.05 a grey point.
  if (with_arrow) AddSpear(out, nock, v1 / 2, TextureByColorIndex(kLightBlue), 0.004f);
}

DrawFieldCollection MakeBow(const Vector3& p, const Vector3& v1, const Vector3& v2, int16_t draw,
                            bool with_arrow) {
  DrawFieldCollection out;
  AddBow(out, p, v1, v2, draw, with_arrow);
  return out;
}
