#pragma once
// Figure shapes built as a single item each: the bands of a round shape are
// joined into one triangle strip by repeated vertices (which draw nothing),
// and many small cones go into one triangle list. A figure is rebuilt every
// frame while it moves, and every item costs its own allocation and draw;
// these keep a figure at a few dozen items while it looks exactly as the
// same shapes built band by band.

#include <span>
#include <vector>

#include "platform/matrix.h"
#include "platform/texture.h"
#include "render/field_collection.h"

// Joins a grid of `rings` rings of `perRing` vertices each, ring after ring,
// into one strip: band k runs between ring k and ring k + 1. A closed grid
// wraps each band back to the ring's first vertex. The triangles face the
// way the rings run (see FacesOutward); with `outward` false each ring is
// taken the other way round, so that they face the other way.
void AddGridStrip(DrawFieldCollection& out, const TexturedVertex* grid, int rings, int perRing,
                  bool closed, const TextureRef& texture, bool outward = true);

// One ring of a loft: `height` along the loft's axis from its base point,
// half-axes across (side) and forward. A ring of half-axes 0 is a point.
struct LoftRing {
  float height, side, forward;
};

// Rings stacked from `base` along `up` (unit), each of `segments` vertices
// at the angles angle0 + i·(angle1 − angle0)/segments, offset by
// side·sin + forward·cos (so angle 0 points forward). A closed loft (0 to
// 2π) wraps around; a partial one stops at angle1.
void AddLoft(DrawFieldCollection& out, const Vector3& base, const Vector3& up,
             const Vector3& side, const Vector3& forward, std::span<const LoftRing> rings,
             int segments, const TextureRef& texture, float angle0 = 0,
             float angle1 = 6.2831855f);

// The ellipsoid, spheroid and sphere of the mesh primitives (the same rings
// and vertices: pole, the rings of MakeEllipsoid, pole) as one strip.
void AddEllipsoidStrip(DrawFieldCollection& out, const Vector3& c, const Vector3& a,
                       const Vector3& u, const Vector3& v, const TextureRef& texture,
                       int16_t segments, int16_t bands);
void AddSpheroidStrip(DrawFieldCollection& out, const Vector3& c, const Vector3& a,
                      const TextureRef& texture, float g, int16_t segments, int16_t bands);
void AddSphereStrip(DrawFieldCollection& out, const Vector3& centre, float d,
                    const TextureRef& texture, int16_t segments, int16_t bands);

// A round tube of radius r bent along the arc c + R·(u·cos θ + v·sin θ)
// (u, v unit and square to each other), θ from 0 to `angle` in `steps`
// steps, `segments` vertices around.
void AddArcSweep(DrawFieldCollection& out, const Vector3& c, const Vector3& u, const Vector3& v,
                 float arcRadius, float angle, int steps, float r, int segments,
                 const TextureRef& texture);

// Cones from a base circle (square to base→apex, as a tube from the base to
// the apex makes it) to their apexes, all in one triangle list.
struct ConeSpike {
  Vector3 base, apex;
  float radius;
};
void AddConeList(DrawFieldCollection& out, std::span<const ConeSpike> cones,
                 const TextureRef& texture, int16_t segments);

