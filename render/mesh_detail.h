#pragma once
// How finely the round parts of a figure are built. A figure far from the
// eye is only a hundred pixels or so tall: a limb is a few pixels wide, an
// eye or a finger one or two, and rings of six or eight vertices around
// them draw the same picture as rings of four or five would. A software
// rasteriser pays for every small triangle, so such figures are built with
// fewer vertices around the rings of their closed tubes, ellipsoids and
// spikes (and fewer bands along long ellipsoids); near ones keep every
// vertex. The generators ask for the detail of the thread they run on.

#include <cstdint>

enum class MeshDetail { Full, Reduced };

// The detail the generators on this thread build with (Full unless a
// ScopedMeshDetail says otherwise).
MeshDetail CurrentMeshDetail();

// Sets the detail of this thread while it lives, then restores the one before.
class ScopedMeshDetail {
 public:
  explicit ScopedMeshDetail(MeshDetail detail);
  ~ScopedMeshDetail();
  ScopedMeshDetail(const ScopedMeshDetail&) = delete;
  ScopedMeshDetail& operator=(const ScopedMeshDetail&) = delete;

 private:
  MeshDetail before_;
};

// Vertices around a ring of `n` at the current detail: reduced, rings of
// five or more lose about a third of theirs, down to four (small rings and
// the single vertex of a cone's apex stay as they are). The closed tubes
// (limbs, fingers, shafts), the ellipsoids and the spikes ask for it; open
// tubes keep their rings, so that an open end inside another part stays
// inside it (the ends inside an ellipsoid are closed for the same reason).
int RingVertices(int n);

// Bands along an ellipsoid of `n` bands at the current detail: reduced,
// more than four are halved, down to four.
int EllipsoidBands(int n);

// Whether a figure whose world units appear `pixelsPerUnit` pixels large on
// the screen is built with reduced detail.
MeshDetail DetailForScale(float pixelsPerUnit);
