/*
 * Builds round figure shapes as single items. Each shape writes its vertices ring by ring into a
 * per-thread scratch grid, and AddGridStrip stitches consecutive rings into one triangle strip
 * that is copied into a new item. The sines and cosines for closed rings of 1 to 64 vertices come
 * from one table built on first use, so every closed ring of a given size uses identical angles.
 * AddLoft, AddEllipsoidStrip and AddArcSweep differ only in where they place the rings, and
 * AddSpheroidStrip and AddSphereStrip reduce to AddEllipsoidStrip. AddConeList skips the grid and
 * writes a triangle list directly.
 */
#include "render/figure_strips.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "render/mesh_detail.h"
#include "render/tube.h"
#include "render/vectors.h"

namespace {

// RingTable and AddLoft clamp rings with more vertices to this count, which also sizes the fixed
// arrays below.
constexpr int kLargestRing = 64;

// Sines and cosines of closed rings of 1 to 64 vertices, made once with the
// arithmetic of the tubes (so the vertices come out the same).
struct RingTables {
  // Ring n's values start at Offset(n) = n(n−1)/2, right after the n−1 values of ring n−1, so 64
  // rings fill 64·65/2 = 2080 entries; ring 3, for example, occupies entries 3 to 5.
  float sines[kLargestRing * (kLargestRing + 1) / 2];
  float cosines[kLargestRing * (kLargestRing + 1) / 2];
  RingTables() {
    for (int n = 1; n <= kLargestRing; ++n) {
      // Each value is computed in double and rounded once, so each ring size always yields the
      // same floats.
      const double step = static_cast<double>(kFullTurn) / n;
      for (int i = 0; i < n; ++i) {
        sines[Offset(n) + i] = static_cast<float>(std::sin(i * step));
        cosines[Offset(n) + i] = static_cast<float>(std::cos(i * step));
      }
    }
  }
  static int Offset(int n) { return n * (n - 1) / 2; }
};

struct RingTable {
  const float* sines;
  const float* cosines;
  int count;
  // Counts below 1 or above 64 are clamped, so callers must loop over count, not n.
  explicit RingTable(int n) : count(std::clamp(n, 1, kLargestRing)) {
    // As a function-local static, this is built by the first RingTable constructed and then shared
    // by all threads.
    static const RingTables tables;
    sines = tables.sines + RingTables::Offset(count);
    cosines = tables.cosines + RingTables::Offset(count);
  }
};

// Vertex grids and strips reused from shape to shape, so that a figure's
// shapes cost one allocation each: the item's own.
struct Scratch {
  // grid holds a shape's rings before stitching and strip holds the stitched result. Keeping them
  // separate lets AddGridStrip read a pointer from Grid while it fills strip. Both only ever grow,
  // and each thread has its own pair.
  std::vector<TexturedVertex> grid, strip;
};
Scratch& TheScratch() {
  thread_local Scratch scratch;
  return scratch;
}

// The grid of `count` vertices, ready to be written.
TexturedVertex* Grid(size_t count) {
  std::vector<TexturedVertex>& grid = TheScratch().grid;
  // A larger request can move the storage, so a pointer returned earlier is valid only until the
  // next larger Grid call on the same thread.
  if (grid.size() < count) grid.resize(count);
  return grid.data();
}

}  // namespace

void AddGridStrip(DrawFieldCollection& out, const TexturedVertex* grid, int rings, int perRing,
                  bool closed, const TextureRef& texture, bool outward) {
  // Fewer than two rings, or an empty ring, make no band, so nothing is added.
  if (rings < 2 || perRing < 1) return;
  const int across = perRing + (closed ? 1 : 0);
  // Each band writes 2·across vertices and each join adds two more. For example, 3 closed rings of
  // 4 vertices give across 5 and 2·(10 + 2) − 2 = 22.
  const size_t size = size_t(rings - 1) * (2 * across + 2) - 2;
  std::vector<TexturedVertex>& strip = TheScratch().strip;
  if (strip.size() < size) strip.resize(size);
  TexturedVertex* o = strip.data();
  for (int k = 0; k + 1 < rings; ++k) {
    const TexturedVertex* a = grid + size_t(k) * perRing;
    const TexturedVertex* b = a + perRing;
    // The two extra vertices keep every band starting at an even strip index, so its triangles
    // alternate winding in step with the first band's.
    if (k > 0) {  // two repeated vertices: degenerate triangles to the next band
      *o = o[-1];
      ++o;
      *o++ = a[0];
    }
    // For example, with perRing 4, inward order reads 0, 3, 2, 1, 0 when closed and 3, 2, 1, 0
    // when open.
    for (int i = 0; i < across; ++i) {
      // Turned inside out, each ring is taken the other way round: vertex 0,
      // then the last back to the first (a closed ring ends at vertex 0).
      const int at = outward ? (i < perRing ? i : 0)
                             : (closed ? (perRing - i) % perRing : perRing - 1 - i);
      *o++ = a[at];
      *o++ = b[at];
    }
  }
  TexturedItem item;
  item.Texture = texture;
  // Only the first `size` vertices are copied, since the scratch buffer may still be larger from
  // an earlier shape; this copy is the item's one allocation.
  item.Strip.assign(strip.data(), strip.data() + size);
  out.AddItem(std::move(item));
}

void AddLoft(DrawFieldCollection& out, const Vector3& base, const Vector3& up,
             const Vector3& side, const Vector3& forward, std::span<const LoftRing> rings,
             int segments, const TextureRef& texture, float angle0, float angle1) {
  if (rings.size() < 2 || segments < 1) return;
  // Only this exact range counts as closed. Any other range, even one spanning a full turn, gets
  // an extra vertex at angle1 and no wrap.
  const bool closed = angle0 == 0 && angle1 == kFullTurn;
  // A partial loft needs segments + 1 vertices to reach angle1; the cap keeps every ring within
  // the 64-entry arrays.
  const int perRing = std::min(closed ? segments : segments + 1, kLargestRing);
  std::array<float, kLargestRing> partialSines, partialCosines;
  const float* sines = partialSines.data();
  const float* cosines = partialCosines.data();
  if (closed) {
    const RingTable ring(segments);
    sines = ring.sines;
    cosines = ring.cosines;
  } else {
    // For example, angle0 0, angle1 π and segments 4 give angles 0, π/4, π/2, 3π/4 and π.
    for (int i = 0; i < perRing; ++i) {
      const float a = angle0 + (angle1 - angle0) * float(i) / float(segments);
      partialSines[i] = std::sin(a);
      partialCosines[i] = std::cos(a);
    }
  }
  TexturedVertex* const grid = Grid(rings.size() * perRing);
  TexturedVertex* o = grid;
  for (size_t k = 0; k < rings.size(); ++k) {
    const LoftRing& r = rings[k];
    const Vector3 c = base + r.height * up;
    const Vector3 s = r.side * side, f = r.forward * forward;
    // Texture coordinates run from 0 to 1 from the first ring to the last, and i/segments around
    // each ring.
    const float tu = float(k) / float(rings.size() - 1);
    for (int i = 0; i < perRing; ++i) {
      const Vector3 p = c + sines[i] * s + cosines[i] * f;
      *o++ = {p.x, p.y, p.z, tu, float(i) / float(segments)};
    }
  }
  // The axis is scaled by the rise, so a loft whose rings are listed from top to bottom passes a
  // reversed axis to FacesOutward.
  const float rise = rings.back().height - rings.front().height;
  AddGridStrip(out, grid, int(rings.size()), perRing, closed, texture,
               FacesOutward(side, forward, rise * up));
}

void AddEllipsoidStrip(DrawFieldCollection& out, const Vector3& c, const Vector3& a,
                       const Vector3& u, const Vector3& v, const TextureRef& texture,
                       int16_t segments, int16_t bands) {
  segments = static_cast<int16_t>(RingVertices(segments));
  bands = static_cast<int16_t>(EllipsoidBands(bands));
  if (bands < 1 || segments < 1) return;
  const RingTable ring(segments);
  const int n = ring.count;
  // Pole, the rings at t = 2k/bands - 1 for k = 1 .. bands - 1, pole.
  TexturedVertex* const grid = Grid(size_t(bands + 1) * n);
  TexturedVertex* o = grid;
  for (int k = 0; k <= bands; ++k) {
    // t runs from −1 to 1 along a. With 4 bands, t is −1, −0.5, 0, 0.5, 1 and rho is 0, 0.866, 1,
    // 0.866, 0.
    const float t = 2.0f * static_cast<float>(k) / static_cast<float>(bands) - 1.0f;
    // The end rings are forced to radius 0, so all n of their vertices sit on the poles c ± a and
    // the first and last bands close to a point. The max keeps rounding from taking the root of a
    // negative number.
    const float rho =
        k == 0 || k == bands ? 0.0f
                             : static_cast<float>(std::sqrt(std::max(0.0, 1.0 - double(t) * t)));
    const Vector3 centre = c + t * a;
    const Vector3 ru = u * rho, rv = v * rho;
    const float tu = float(k) / float(bands);
    for (int i = 0; i < n; ++i) {
      const Vector3 p = centre + ru * ring.sines[i] + rv * ring.cosines[i];
      *o++ = {p.x, p.y, p.z, tu, float(i) / float(n)};
    }
  }
  AddGridStrip(out, grid, bands + 1, n, true, texture, FacesOutward(u, v, a));
}

void AddSpheroidStrip(DrawFieldCollection& out, const Vector3& c, const Vector3& a,
                      const TextureRef& texture, float g, int16_t segments, int16_t bands) {
  // Both equator axes get length g·|a|: g 1 gives a sphere of radius |a|, and g 0.42 gives an
  // equator 0.42 times the polar half-axis.
  const float equator = g * Length(a);
  const Vector3 u = PerpendicularVector(a);
  // v = u × a is square to both u and a, so a, u and v serve as the three axes of the ellipsoid.
  const Vector3 v = CrossProduct(u, a);
  AddEllipsoidStrip(out, c, a, ScaledToLength(u, equator), ScaledToLength(v, equator), texture,
                    segments, bands);
}

void AddSphereStrip(DrawFieldCollection& out, const Vector3& centre, float d,
                    const TextureRef& texture, int16_t segments, int16_t bands) {
  // An axis of length d along x, with g 1, gives equal half-axes, i.e. a sphere of radius d.
  AddSpheroidStrip(out, centre, Vector3{d, 0, 0}, texture, 1.0f, segments, bands);
}

void AddArcSweep(DrawFieldCollection& out, const Vector3& c, const Vector3& u, const Vector3& v,
                 float arcRadius, float angle, int steps, float r, int segments,
                 const TextureRef& texture) {
  if (steps < 1) return;
  const RingTable ring(segments);
  // Each ring lies in the plane of normal and radial, which is square to the arc's direction at
  // that step when u and v are unit and square to each other.
  const Vector3 normal = CrossProduct(u, v);
  TexturedVertex* const grid = Grid(size_t(steps + 1) * ring.count);
  TexturedVertex* o = grid;
  for (int k = 0; k <= steps; ++k) {
    // A negative angle sweeps the other way; angle·v passes that sign on to FacesOutward.
    const float theta = angle * float(k) / float(steps);
    const Vector3 radial = std::cos(theta) * u + std::sin(theta) * v;
    const Vector3 centre = c + arcRadius * radial;
    for (int i = 0; i < ring.count; ++i) {
      const Vector3 p = centre + r * (ring.sines[i] * normal + ring.cosines[i] * radial);
      *o++ = {p.x, p.y, p.z, float(k) / float(steps), float(i) / float(ring.count)};
    }
  }
  AddGridStrip(out, grid, steps + 1, ring.count, true, texture,
               FacesOutward(normal, u, angle * v));
}

void AddConeList(DrawFieldCollection& out, std::span<const ConeSpike> cones,
                 const TextureRef& texture, int16_t segments) {
  if (segments < 1) return;
  const RingTable ring(RingVertices(segments));
  const int n = ring.count;
  TexturedItem item;
  item.Texture = texture;
  // Each cone gets n triangles of three vertices; it has no base cap.
  item.List.resize(cones.size() * n * 3);
  TexturedVertex* o = item.List.data();
  for (const ConeSpike& cone : cones) {
    // The base ring's axes as a tube from the base to the apex takes them.
    const Vector3 d = cone.apex - cone.base;
    // u and v are unit, so cone.radius alone sets the base radius.
    const Vector3 u = ScaledToLength(PerpendicularVector(d), 1.0f);
    const Vector3 v = ScaledToLength(CrossProduct(u, d), 1.0f);
    const TexturedVertex apex{cone.apex.x, cone.apex.y, cone.apex.z, 0, 0};
    // After RingTable's clamp n is at most 64, so this array holds the whole base ring.
    TexturedVertex base[kLargestRing];
    for (int i = 0; i < n; ++i) {
      const Vector3 p = cone.base + cone.radius * (u * ring.sines[i] + v * ring.cosines[i]);
      // The apex takes texture coordinate 0 and the base ring 1.
      base[i] = {p.x, p.y, p.z, 1, float(i) / n};
    }
    // The rings run from the apex to the base, as a tube from the base to
    // the apex takes them.
    const bool outward = FacesOutward(u, v, cone.base - cone.apex);
    for (int i = 0; i < n; ++i) {
      // The last triangle wraps back to base vertex 0.
      const int next = i + 1 < n ? i + 1 : 0;
      *o++ = apex;
      *o++ = base[outward ? i : next];
      *o++ = base[outward ? next : i];
    }
  }
  out.AddItem(std::move(item));
}

