#pragma once
// Tubes bent along a circle or a helix: a chain of straight tubes whose ends
// step around an arc of radius R (cosine axis U, sine axis V) while the arc's
// centre moves from C0 to C1 and the tube's radius and ring size change from
// their start to their end values. `w` steps make a full turn; a fraction f
// of a turn takes f·w steps (rounded half to even), one tube each.

#include <cstdint>

#include "platform/matrix.h"
#include "platform/texture.h"
#include "render/field_collection.h"

// Throws std::invalid_argument when w is not positive.
void AddArcTube(DrawFieldCollection& out, const Vector3& c0, const Vector3& c1, float arc_radius,
                float r0, float r1, const Vector3& v, const Vector3& u, int16_t s0, int16_t s1,
                int16_t w, float f, const TextureRef& texture);
DrawFieldCollection MakeArcTube(const Vector3& c0, const Vector3& c1, float arc_radius, float r0,
                                float r1, const Vector3& v, const Vector3& u, int16_t s0,
                                int16_t s1, int16_t w, float f, const TextureRef& texture);

// A circular arc of angle α (radians) around `c`, starting at c + R·u and
// turning towards v; tube radius r, n vertices around.
void AddArc(DrawFieldCollection& out, const Vector3& c, const Vector3& v, const Vector3& u,
            float arc_radius, float r, int16_t w, int16_t n, const TextureRef& texture,
            float alpha);
DrawFieldCollection MakeArc(const Vector3& c, const Vector3& v, const Vector3& u, float arc_radius,
                            float r, int16_t w, int16_t n, const TextureRef& texture, float alpha);
