#pragma once
// The ring-band tube, the one true surface generator: rings of vertices
// around the line from P1 to P2, joined band by band into triangle strips.
// Cones, ellipsoids, spheres, arcs, limbs and weapons are all made of it.
//
// nRings bands join the ends; nRings 0 takes max(|nA − nB|, 1), one band for
// each step in vertex count, so tubes of 6/6 or 6/5 vertices are one band.
// Ring j = 0 lies at P2 with nB vertices and ring j = n at P1 with nA; the
// rings between interpolate centre, radius and vertex count (rounded half to
// even). A ring's vertex i sits at angle angle0 + i·(angle1 − angle0)/count,
// offset by radius·(U·sin + V·cos); the last vertex stops one step short of
// angle1 and each band closes back to vertex 0. Each band is one textured
// item (a strip of 2·max(count j, count j+1) + 2 vertices); there are no end
// caps. A ring of 0 vertices is its centre point, so it closes like a cone.
//
// Without explicit axes, U is PerpendicularVector(P2 − P1) normalised and V
// is U × (P2 − P1) normalised; given axes are used as they are (not
// normalised), which makes elliptic sections. A tube whose ends coincide
// needs both axes given, or it throws std::domain_error.
//
// The Add* forms append to an existing collection, which spares the copy of
// building a separate one; the Make* forms return a new collection.

#include <cstdint>
#include <numbers>

#include "platform/matrix.h"
#include "platform/texture.h"
#include "render/field_collection.h"

constexpr float kFullTurn = 6.2831855f;  // 2π as a single

// The optional explicit axes of a tube: U goes with the sine, V with the cosine.
struct TubeAxes {
  bool UseU = false;
  Vector3 U;
  bool UseV = false;
  Vector3 V;
};

// Throws std::invalid_argument for a negative vertex or ring count.
void AddTube(DrawFieldCollection& out, const Vector3& p1, float r1, const Vector3& p2, float r2,
             const TextureRef& texture, int16_t nA, int16_t nB, int16_t nRings = 0,
             float angle0 = 0, float angle1 = kFullTurn, const TubeAxes& axes = {});

// Which ends of a tube get flat lids: a limb whose end shows is closed by
// them, so that culling its inside leaves no hole. The lids face away from
// the tube and go into the list of its last band.
enum class TubeLids { None, AtP1, AtP2, Both };

// A closed tube (0 to 2π) with lids over the ends asked for.
void AddLiddedTube(DrawFieldCollection& out, const Vector3& p1, float r1, const Vector3& p2,
                   float r2, const TextureRef& texture, int16_t nA, int16_t nB, TubeLids lids,
                   int16_t nRings = 0, const TubeAxes& axes = {});

// A tube with lids over both ends (a closed shaft, blade or grip).
void AddClosedTube(DrawFieldCollection& out, const Vector3& p1, float r1, const Vector3& p2,
                   float r2, const TextureRef& texture, int16_t nA, int16_t nB,
                   int16_t nRings = 0, const TubeAxes& axes = {});

DrawFieldCollection MakeTube(const Vector3& p1, float r1, const Vector3& p2, float r2,
                             const TextureRef& texture, int16_t nA, int16_t nB, int16_t nRings = 0,
                             float angle0 = 0, float angle1 = kFullTurn, const TubeAxes& axes = {});

// The same with the axes passed one by one in the order of the original
// procedure: useU, U, useV, V.
DrawFieldCollection MakeTube(const Vector3& p1, float r1, const Vector3& p2, float r2,
                             const TextureRef& texture, int16_t nA, int16_t nB, int16_t nRings,
                             float angle0, float angle1, bool useU, const Vector3& u, bool useV,
                             const Vector3& v);

// Whether rings of vertices at the angles θ (offset by U·sin θ + V·cos θ),
// following each other along `run`, are joined into bands whose triangles
// face outwards (the side the game culls is the inside). The tube and the
// mesh strips take a ring's vertices in reverse order where they do not.
inline bool FacesOutward(const Vector3& u, const Vector3& v, const Vector3& run) {
  const Vector3 n{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
  return n.x * run.x + n.y * run.y + n.z * run.z > 0;
}

// Vertex count of ring j of a tube with `rings` bands (the rounding rule above).
int TubeRingSize(int nA, int nB, int rings, int j);
