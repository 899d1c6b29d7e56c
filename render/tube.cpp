#include "render/tube.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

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

}  // namespace

int TubeRingSize(int nA, int nB, int rings, int j) {
  return RoundHalfEven((static_cast<double>(nA) * j + static_cast<double>(nB) * (rings - j)) / rings);
}

void AddTube(DrawFieldCollection& out, const Vector3& p1, float r1, const Vector3& p2, float r2,
             const TextureRef& texture, int16_t nA, int16_t nB, int16_t nRings, float angle0,
             float angle1, const TubeAxes& axes) {
  if (nA < 0 || nB < 0 || nRings < 0) {
    throw std::invalid_argument("MakeTube: negative vertex or ring count");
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
      for (int k = a.count; k < b.count; ++k) {
        *o++ = rb[k];
        *o++ = ra[a.count - 1];
      }
      *o++ = rb[0];
      *o++ = ra[0];
    } else {
      *o++ = ra[0];
      *o++ = rb[0];
    }
    TexturedItem band;
    band.Texture = texture;
    band.Strip.assign(s.strip.data(), s.strip.data() + size);
    out.AddItem(std::move(band));
  }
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
