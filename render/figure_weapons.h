#pragma once
// The weapons the figures carry, built in world coordinates from a grip
// point and one or two directions: spike, spear, staff, mace, sword, axe and
// bow. Metal parts are grey, wooden parts brown, the arrow light blue (the
// shared textures of those colours). The Add* forms append to a collection,
// the Make* forms return a new one.

#include <cstdint>

#include "platform/matrix.h"
#include "platform/texture.h"
#include "render/field_collection.h"

// With a shaft: a tube p0 (r0) to p1 (r1) and a cone from p1 to the point p2.
// Without: only a cone with base p0, radius r0 and apex p1 (p2, r1 unused).
void AddSpike(DrawFieldCollection& out, const Vector3& p0, const Vector3& p1, float r0,
              bool with_shaft, const Vector3& p2, float r1);
DrawFieldCollection MakeSpike(const Vector3& p0, const Vector3& p1, float r0, bool with_shaft,
                              const Vector3& p2 = {}, float r1 = 0);

// Shaft from p along 0.9·v in `texture`, then a grey point to p + v.
void AddSpear(DrawFieldCollection& out, const Vector3& p, const Vector3& v,
              const TextureRef& texture, float r);
DrawFieldCollection MakeSpear(const Vector3& p, const Vector3& v, const TextureRef& texture, float r);

// A brown spear 2.7·v long, radius 0.02.
void AddStaff(DrawFieldCollection& out, const Vector3& p, const Vector3& v);
DrawFieldCollection MakeStaff(const Vector3& p, const Vector3& v);

// Handle 0.5 along v, a ball and 18 grey spikes in three rings (three
// items: handle, ball, spikes).
void AddMace(DrawFieldCollection& out, const Vector3& p, const Vector3& v);
DrawFieldCollection MakeMace(const Vector3& p, const Vector3& v);

// Blade of rhombic section from p along d, flat across f; grip over its
// first grip_length and a cross-guard at the grip's end.
struct SwordSize {
  float BladeLength, GripLength, GripRadius, BladeWidth, BladeThickness, GuardLength, GuardRadius;
};
constexpr SwordSize kStandardSword{0.4f, 0.15f, 0.015f, 0.02f, 0.001f, 0.05f, 0.002f};

void AddSword(DrawFieldCollection& out, const Vector3& p, const Vector3& d, const Vector3& f,
              const TextureRef& grip, const TextureRef& blade, const SwordSize& size);
DrawFieldCollection MakeSword(const Vector3& p, const Vector3& d, const Vector3& f,
                              const TextureRef& grip, const TextureRef& blade, float blade_length,
                              float grip_length, float grip_radius, float blade_width,
                              float blade_thickness, float guard_length, float guard_radius);
void AddStandardSword(DrawFieldCollection& out, const Vector3& p, const Vector3& d,
                      const Vector3& f, const TextureRef& grip, const TextureRef& blade);
DrawFieldCollection MakeStandardSword(const Vector3& p, const Vector3& d, const Vector3& f,
                                      const TextureRef& grip, const TextureRef& blade);

// Brown handle 0.7 along v1 and a grey double blade spreading along v2.
void AddAxe(DrawFieldCollection& out, const Vector3& p, const Vector3& v1, const Vector3& v2);
DrawFieldCollection MakeAxe(const Vector3& p, const Vector3& v1, const Vector3& v2);

// Grip along v1 from p, two limbs bending towards ±v2, two string parts and
// optionally an arrow on the string; draw 1 pulls the string back.
void AddBow(DrawFieldCollection& out, const Vector3& p, const Vector3& v1, const Vector3& v2,
            int16_t draw, bool with_arrow);
DrawFieldCollection MakeBow(const Vector3& p, const Vector3& v1, const Vector3& v2, int16_t draw,
                            bool with_arrow);
