#pragma once
// What the figures wear on their heads and arms to tell the pieces apart at a
// glance: the king's crown, the queen's diadem, the bishop's mitre, the
// knight's helmet with its crest, the rook's heavy helmet and its shield.
//
// Headgear is made to fit a head described by a HeadFrame, so the same
// builders dress the Human's round head and the Ridu's long one. Most parts
// are lofts: rings of elliptic section stacked along an axis and joined into
// one triangle strip, which keeps a whole helmet or mitre a single item.

#include "platform/matrix.h"
#include "platform/texture.h"
#include "render/field_collection.h"
#include "render/figure_strips.h"

// Where a head wears its headgear: the centre of the brow ring, where a band
// sits around the skull; unit directions up, forward and across the head;
// the skull's half-width (across) and half-length (forward) at the brow, and
// how far its top rises above the brow.
struct HeadFrame {
  Vector3 Brow, Up, Forward, Side;
  float HalfWidth = 0.08f, HalfLength = 0.1f, Top = 0.11f;
};
// The frame of a head at head point H facing along `headDirection` with
// `headUp` up, its brow ring `ahead` forward of and `above` over H.
HeadFrame MakeHeadFrame(const Vector3& H, const Vector3& headDirection, const Vector3& headUp,
                        float ahead, float above, float halfWidth, float halfLength, float top);

// A ring band around the brow with eight points standing on its upper rim
// (the points as one triangle list) and a jewel in front.
void AddCrown(DrawFieldCollection& out, const HeadFrame& head, const TextureRef& gold,
              const TextureRef& jewel);
// A narrow band with three rays and a jewel over the forehead, and a veil
// falling from it over the back of the head.
void AddDiadem(DrawFieldCollection& out, const HeadFrame& head, const TextureRef& gold,
               const TextureRef& jewel, const TextureRef& veil);
// A tall cap narrowing to a ridge, in `cloth`, with a gold band and stripes.
void AddMitre(DrawFieldCollection& out, const HeadFrame& head, const TextureRef& cloth,
              const TextureRef& gold);
// A rounded helmet down to the ears with a neck guard, and a plume running
// over it from front to back.
void AddCrestedHelmet(DrawFieldCollection& out, const HeadFrame& head, const TextureRef& metal,
                      const TextureRef& crest);
// A flat-topped helm that encloses the head, with a dark eye slit in front.
void AddHeavyHelmet(DrawFieldCollection& out, const HeadFrame& head, const TextureRef& metal,
                    const TextureRef& slit);
// A round shield of radius `radius` at `centre`, bulging towards `outward`
// (unit), its rim and boss in `metal`, its face in `face`.
void AddShield(DrawFieldCollection& out, const Vector3& centre, const Vector3& outward,
               float radius, const TextureRef& face, const TextureRef& metal);
