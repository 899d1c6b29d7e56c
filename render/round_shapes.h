#pragma once
// Closed and pointed surfaces made of tubes: the cone (a tube narrowing to a
// single apex vertex) and the ellipsoid family. An ellipsoid's rings are
// spaced evenly along its polar axis (not by angle); two caps close it at the
// poles and the bands between join the rings. Spheroids and spheres are
// ellipsoids with equal equatorial axes.

#include <cstdint>

#include "platform/matrix.h"
#include "platform/texture.h"
#include "render/field_collection.h"

// A cone from a ring of `segments` vertices around `base` to `apex`.
void AddCone(DrawFieldCollection& out, const Vector3& base, const Vector3& apex, float radius,
             const TextureRef& texture, int16_t segments);
DrawFieldCollection MakeCone(const Vector3& base, const Vector3& apex, float radius,
                             const TextureRef& texture, int16_t segments);

// The ellipsoid around `c` with poles at c ± a and the equator the ellipse
// with half-axes u (sine) and v (cosine); `segments` vertices per ring and
// `bands` slices along the axis, giving `bands` textured items. Throws
// std::invalid_argument for fewer than one band.
void AddEllipsoid(DrawFieldCollection& out, const Vector3& c, const Vector3& a, const Vector3& u,
                  const Vector3& v, const TextureRef& texture, int16_t segments, int16_t bands);
DrawFieldCollection MakeEllipsoid(const Vector3& c, const Vector3& a, const Vector3& u,
                                  const Vector3& v, const TextureRef& texture, int16_t segments,
                                  int16_t bands);

// An ellipsoid of revolution about `a` whose equatorial radius is g·|a|.
void AddSpheroid(DrawFieldCollection& out, const Vector3& c, const Vector3& a,
                 const TextureRef& texture, float g, int16_t segments, int16_t bands);
DrawFieldCollection MakeSpheroid(const Vector3& c, const Vector3& a, const TextureRef& texture,
                                 float g, int16_t segments, int16_t bands);

// A sphere of radius d, its poles on the x axis.
void AddSphere(DrawFieldCollection& out, const Vector3& centre, float d, const TextureRef& texture,
               int16_t segments, int16_t bands);
DrawFieldCollection MakeSphere(const Vector3& centre, float d, const TextureRef& texture,
                               int16_t segments, int16_t bands);
