#include "render/mesh_detail.h"

#include <algorithm>

namespace {

thread_local MeshDetail current = MeshDetail::Full;

// Below this many pixels per world unit a figure (about 1.8 units tall) is
// under about 180 pixels: its limbs are a few pixels wide, where a ring of
// four vertices and one of six look alike. The preset views of the board
// show every figure at 60 to 80 pixels a unit in a 1280x720 window.
constexpr float kReducedBelowPixelsPerUnit = 100;

}  // namespace

MeshDetail CurrentMeshDetail() { return current; }

ScopedMeshDetail::ScopedMeshDetail(MeshDetail detail) : before_(current) { current = detail; }

ScopedMeshDetail::~ScopedMeshDetail() { current = before_; }

int RingVertices(int n) {
  if (current == MeshDetail::Full || n <= 4) return n;
  return std::max(4, n - (n + 1) / 3);
}

int EllipsoidBands(int n) {
  if (current == MeshDetail::Full || n <= 4) return n;
  return std::max(4, (n + 1) / 2);
}

MeshDetail DetailForScale(float pixelsPerUnit) {
  return pixelsPerUnit < kReducedBelowPixelsPerUnit ? MeshDetail::Reduced : MeshDetail::Full;
}
