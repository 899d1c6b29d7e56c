#include "render/figure_body.h"

#include "render/figure_strips.h"
#include "render/round_shapes.h"
#include "render/texture_table.h"
#include "render/tube.h"
#include "render/vectors.h"

namespace {

constexpr int16_t kGrey = 7;  // colour index of the shared grey texture

}  // namespace

void AddBody(DrawFieldCollection& out, const Vector3& p, const Vector3& v_in, const Vector3& z,
             const Vector3& vz_in, const TextureRef& texture, bool spikes) {
  const Vector3 a = ScaledToLength(z - p, 1.0f);              // up the spine
  const Vector3 w = ScaledToLength(CrossProduct(v_in, z - p), 1.0f);  // across
  const Vector3 v = ScaledToLength(v_in, 1.0f);               // pelvis forward
  const Vector3 vz = ScaledToLength(vz_in, 1.0f);             // chest forward
  // Leaning forward moves the chest's lower end forward a little.
  const float lean = 1 + Dot(a, v);

  AddEllipsoidStrip(out, z, 0.1f * a, 0.27f * w, 0.115f * v, texture, 6, 4);
  for (int k = -1; k <= 1; k += 2) {
    AddSpheroidStrip(out, p + (k / 20.0f) * w - v / 50, 0.11f * a, texture, 0.8f, 6, 4);
  }

  const Vector3 q0 = p + a / 20 - 0.015f * v;
  const Vector3 q1 = p + 0.3f * a + (lean / 50) * v;
  const TubeAxes section{true, 0.15f * w, true, 0.09f * v};
  // The waist's lower end shows between the hips of a figure bent over;
  // the chest's upper end is closed too, as the chest around it is built
  // with fewer vertices for a figure far away.
  AddLiddedTube(out, q0, 0.9f, q1, 0.95f, texture, 8, 8, TubeLids::AtP1, 1, section);
  AddLiddedTube(out, q1, 0.95f, z, 1.2f, texture, 8, 8, TubeLids::AtP2, 1, section);

  if (!spikes) return;
  // Spikes without shaft: grey cones from a base point to an apex, all in
  // one item.
  ConeSpike cones[8];
  int k = 0;
  for (float t : {0.2f, 0.599f, 0.998f}) {
    const Vector3 base = q0 + t * (q1 - q0) - (0.04f + t / 40) * v;
    cones[k++] = {base, base - v / 15, 0.03f};
  }
  // The chest spikes point backwards from the chest, which may turn
  // against the pelvis.
  for (float t : {0.25f, 0.49f, 0.73f, 0.97f}) {
    const Vector3 base = q1 + t * (z - q1) - (0.07f + t / 60) * v;
    cones[k++] = {base, base - vz / 15, 0.03f};
  }
  cones[k++] = {z, z + (a - v) / 10, 0.05f};
  AddConeList(out, cones, TextureByColorIndex(kGrey), 6);
}

DrawFieldCollection MakeBody(const Vector3& p, const Vector3& v, const Vector3& z,
                             const Vector3& vz, const TextureRef& texture, bool spikes) {
  DrawFieldCollection out;
  AddBody(out, p, v, z, vz, texture, spikes);
  return out;
}
