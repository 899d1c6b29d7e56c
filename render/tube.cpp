#include "render/tube.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "render/mesh_detail.h"
#include "render/vectors.h"

namespace {

// Rounds half to even, as every count of the generators is rounded.
int RoundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

// One ring of a tube: its vertices in order around the axis.
struct Ring {
  int first = 0;  // index of vertex 0 in the tube's vertex scratch
  int count = 0;  // at least 1 (a ring of no vertices is its centre)
  bool point = false;  // a ring of no vertices: radius 0
};

// Scratch reused from call to call so that building a figure does not
// allocate for its rings.
struct TubeScratch {
  std::vector<TexturedVertex> vertices;
  std::vector<Ring> rings;
  std::vector<float> sines, cosines;
  std::vector<TexturedVertex> strip;  // one band, copied into its item
};

TubeScratch& Scratch() {
  thread_local TubeScratch scratch;
  return scratch;
}

// Sines and cosines of the ring angles angle0 + i·(angle1 − angle0)/count.
// Closed rings (0 to 2π) of the usual sizes come from tables made once,
// with the same arithmetic, so every figure built per frame skips the
// trigonometry.
constexpr int kTabledRingSizes = 64;

void RingAngles(int count, float angle0, float angle1, float* sines, float* cosines) {
  const double step = (static_cast<double>(angle1) - angle0) / count;
  for (int i = 0; i < count; ++i) {
    const double w = angle0 + i * step;
    sines[i] = static_cast<float>(std::sin(w));
    cosines[i] = static_cast<float>(std::cos(w));
  }
}

struct ClosedRingTables {
  // Ring size n starts at offset n·(n − 1)/2.
  float sines[kTabledRingSizes * (kTabledRingSizes + 1) / 2];
  float cosines[kTabledRingSizes * (kTabledRingSizes + 1) / 2];

  ClosedRingTables() {
    for (int n = 1; n <= kTabledRingSizes; ++n) {
      RingAngles(n, 0.0f, kFullTurn, sines + Offset(n), cosines + Offset(n));
    }
  }
  static int Offset(int n) { return n * (n - 1) / 2; }
};

const ClosedRingTables& ClosedRings() {
  static const ClosedRingTables tables;
  return tables;
}

// Fans over the end rings of a built tube (ring n at P1, ring 0 at P2),
// whose rings already run so that the bands face outwards: the fan over
// P1's ring turns as a band's triangle seen from beyond P1, P2's the other
// way round. Rings of fewer than three vertices are left open.
void AddLids(std::vector<TexturedVertex>& list, const TubeScratch& s, int n, TubeLids lids) {
  auto fan = [&](const Ring& ring, bool atP1) {
    if (ring.point || ring.count < 3) return;
    const TexturedVertex* v = s.vertices.data() + ring.first;
    for (int i = 1; i + 1 < ring.count; ++i) {
      list.push_back(v[0]);
      list.push_back(v[atP1 ? i + 1 : i]);
      list.push_back(v[atP1 ? i : i + 1]);
    }
  };
  const bool atP1 = lids == TubeLids::AtP1 || lids == TubeLids::Both;
  const bool atP2 = lids == TubeLids::AtP2 || lids == TubeLids::Both;
  list.reserve(list.size() + 3 * size_t(std::max(0, (atP1 ? s.rings[n].count - 2 : 0) +
                                                      (atP2 ? s.rings[0].count - 2 : 0))));
  if (atP1) fan(s.rings[n], true);
  if (atP2) fan(s.rings[0], false);
}

}  // namespace

int TubeRingSize(int nA, int nB, int rings, int j) {
  return RoundHalfEven((static_cast<double>(nA) * j + static_cast<double>(nB) * (rings - j)) / rings);
}

namespace {

// The tube, with lids over the ends asked for (closed rings only).
void BuildTube(DrawFieldCollection& out, const Vector3& p1, float r1, const Vector3& p2, float r2,
               const TextureRef& texture, int16_t nA, int16_t nB, int16_t nRings, float angle0,
               float angle1, const TubeAxes& axes, TubeLids lids) {
  if (nA < 0 || nB < 0 || nRings < 0) {
    throw std::invalid_argument("MakeTube: negative vertex or ring count");
  }
  // Far figures take fewer vertices around their closed tubes (limbs,
  // fingers, shafts). Open tubes keep theirs: an open end that sits inside
  // another part must stay inside it.
  if (lids == TubeLids::Both) {
    nA = static_cast<int16_t>(RingVertices(nA));
    nB = static_cast<int16_t>(RingVertices(nB));
  }
  // Without a ring count, one band per step in vertex count, and at least
  // one: 6/6 and 6/5 are both a single band.
  const int n = nRings != 0 ? nRings : std::max(std::abs(nA - nB), 1);

  Vector3 d = p2 - p1;
  Vector3 u = axes.U;
  if (!axes.UseU) u = ScaledToLength(PerpendicularVector(d), 1.0f);
  Vector3 v = axes.V;
  if (!axes.UseV) v = ScaledToLength(CrossProduct(u, d), 1.0f);

  TubeScratch& s = Scratch();
  s.rings.resize(n + 1);
  int total = 0;
  for (int j = 0; j <= n; ++j) {
    const int seg = TubeRingSize(nA, nB, n, j);
    s.rings[j] = Ring{total, std::max(seg, 1), seg == 0};
    total += s.rings[j].count;
  }
  s.vertices.resize(total);

  int table_size = -1;  // ring size the sine table was made for
  const bool closed = angle0 == 0.0f && angle1 == kFullTurn;
  const float* sines = nullptr;
  const float* cosines = nullptr;
  const float fn = static_cast<float>(n);
  for (int j = 0; j <= n; ++j) {
    const int count = s.rings[j].count;
    if (count != table_size) {
      if (closed && count <= kTabledRingSizes) {
        sines = ClosedRings().sines + ClosedRingTables::Offset(count);
        cosines = ClosedRings().cosines + ClosedRingTables::Offset(count);
      } else {
        s.sines.resize(count);
        s.cosines.resize(count);
        RingAngles(count, angle0, angle1, s.sines.data(), s.cosines.data());
        sines = s.sines.data();
        cosines = s.cosines.data();
      }
      table_size = count;
    }
    const float fj = static_cast<float>(j);
    const Vector3 centre = (p1 * fj + p2 * (fn - fj)) / fn;
    const float radius = s.rings[j].point ? 0.0f : (r1 * fj + r2 * (fn - fj)) / fn;
    const Vector3 ru = u * radius, rv = v * radius;
    const float tu = fj / fn;
    TexturedVertex* ring = s.vertices.data() + s.rings[j].first;
    for (int i = 0; i < count; ++i) {
      const Vector3 p = centre + ru * sines[i] + rv * cosines[i];
      ring[i] = TexturedVertex{p.x, p.y, p.z, tu, static_cast<float>(i) / count};
    }
  }

  // The rings run from P2 towards P1. Seen from outside, every triangle of
  // the tube turns the same way round on the screen, so that the figures
  // can be drawn with their insides culled: where the axes and that run
  // would turn them the other way, each ring's vertices are taken in the
  // opposite order (vertex 0 first). The bands cover the very same surface.
  if (!FacesOutward(u, v, p1 - p2)) {
    for (int j = 0; j <= n; ++j) {
      TexturedVertex* ring = s.vertices.data() + s.rings[j].first;
      std::reverse(ring + 1, ring + s.rings[j].count);
    }
  }

  // Each band is written into the scratch strip and copied into its item in
  // one go (sizing the item's strip first would clear every vertex in vain).
  for (int j = 0; j < n; ++j) {
    const Ring a = s.rings[j], b = s.rings[j + 1];
    const TexturedVertex* ra = s.vertices.data() + a.first;
    const TexturedVertex* rb = s.vertices.data() + b.first;
    const size_t size = 2 * std::max(a.count, b.count) + 2;
    if (s.strip.size() < size) s.strip.resize(size);
    TexturedVertex* o = s.strip.data();
    const int m = std::min(a.count, b.count);
    for (int k = 0; k < m; ++k) {
      *o++ = ra[k];
      *o++ = rb[k];
    }
    if (b.count < a.count) {
      // The surplus vertices of ring j fan onto the last vertex of ring j+1.
      for (int k = b.count; k < a.count; ++k) {
        *o++ = ra[k];
        *o++ = rb[b.count - 1];
      }
      *o++ = ra[0];
      *o++ = rb[0];
    } else if (b.count > a.count) {
      // The surplus vertices of ring j+1 fan onto the last vertex of ring j,
      // ring j first in each pair as in the bands' other pairs, so that all
      // the band's triangles turn the same way.
      for (int k = a.count; k < b.count; ++k) {
        *o++ = ra[a.count - 1];
        *o++ = rb[k];
      }
      *o++ = ra[0];
      *o++ = rb[0];
    } else {
      *o++ = ra[0];
      *o++ = rb[0];
    }
    TexturedItem band;
    band.Texture = texture;
    band.Strip.assign(s.strip.data(), s.strip.data() + size);
    if (j + 1 == n && lids != TubeLids::None && closed) AddLids(band.List, s, n, lids);
    out.AddItem(std::move(band));
  }
}

}  // namespace

void AddTube(DrawFieldCollection& out, const Vector3& p1, float r1, const Vector3& p2, float r2,
             const TextureRef& texture, int16_t nA, int16_t nB, int16_t nRings, float angle0,
             float angle1, const TubeAxes& axes) {
  BuildTube(out, p1, r1, p2, r2, texture, nA, nB, nRings, angle0, angle1, axes, TubeLids::None);
}

void AddLiddedTube(DrawFieldCollection& out, const Vector3& p1, float r1, const Vector3& p2,
                   float r2, const TextureRef& texture, int16_t nA, int16_t nB, TubeLids lids,
                   int16_t nRings, const TubeAxes& axes) {
  BuildTube(out, p1, r1, p2, r2, texture, nA, nB, nRings, 0, kFullTurn, axes, lids);
}

void AddClosedTube(DrawFieldCollection& out, const Vector3& p1, float r1, const Vector3& p2,
                   float r2, const TextureRef& texture, int16_t nA, int16_t nB, int16_t nRings,
                   const TubeAxes& axes) {
  AddLiddedTube(out, p1, r1, p2, r2, texture, nA, nB, TubeLids::Both, nRings, axes);
}

DrawFieldCollection MakeTube(const Vector3& p1, float r1, const Vector3& p2, float r2,
                             const TextureRef& texture, int16_t nA, int16_t nB, int16_t nRings,
                             float angle0, float angle1, const TubeAxes& axes) {
  DrawFieldCollection out;
  AddTube(out, p1, r1, p2, r2, texture, nA, nB, nRings, angle0, angle1, axes);
  return out;
}

DrawFieldCollection MakeTube(const Vector3& p1, float r1, const Vector3& p2, float r2,
                             const TextureRef& texture, int16_t nA, int16_t nB, int16_t nRings,
                             float angle0, float angle1, bool useU, const Vector3& u, bool useV,
                             const Vector3& v) {
  return MakeTube(p1, r1, p2, r2, texture, nA, nB, nRings, angle0, angle1,
                  TubeAxes{useU, u, useV, v});
}
