#pragma once
// Limbs of the figures, built from a few control points of a pose: a leg
// (thigh, shin, ankle and foot), an arm (upper arm and forearm) and a hand
// (palm with a fist or with four fingers and a thumb). All lengths are in
// board squares. The Add* forms append to a collection, the Make* forms
// return a new one.

#include <cstdint>
#include <span>

#include "platform/matrix.h"
#include "platform/texture.h"
#include "render/field_collection.h"

// Hip `a`, foot `b`, forward `h`; thigh and shin lengths; toe skew σ
// lengthens one side of the toe by σ/40 and shortens the other by as much.
// Items: thigh, shin, ankle, foot, in this order.
void AddLeg(DrawFieldCollection& out, const Vector3& a, const Vector3& b, const Vector3& h,
            float l1, float l2, int16_t skew, const TextureRef& thigh, const TextureRef& shin,
            const TextureRef& foot);
DrawFieldCollection MakeLeg(const Vector3& a, const Vector3& b, const Vector3& h, float l1,
                            float l2, int16_t skew, const TextureRef& thigh, const TextureRef& shin,
                            const TextureRef& foot);

// Shoulder `s`, hand `e`; the elbow bends away from the hint `g`.
void AddArm(DrawFieldCollection& out, const Vector3& s, const Vector3& e, const Vector3& g,
            float l1, float l2, const TextureRef& upper, const TextureRef& lower);
DrawFieldCollection MakeArm(const Vector3& s, const Vector3& e, const Vector3& g, float l1,
                            float l2, const TextureRef& upper, const TextureRef& lower);

// A hand at `p`, fingers along `v1`, palm across `v2`; `side` (−1 or 1)
// mirrors it. Bend 1 closes it to a fist whose girth grows by the first
// number of `numbers` (if any); any other bend opens it: 0 with the thumb
// spread, 2 and 3 with the thumb laid against the hand.
void AddHand(DrawFieldCollection& out, const Vector3& p, const Vector3& v1, const Vector3& v2,
             int16_t bend, int16_t side, const TextureRef& texture, std::span<const float> numbers);
DrawFieldCollection MakeHand(const Vector3& p, const Vector3& v1, const Vector3& v2, int16_t bend,
                             int16_t side, const TextureRef& texture,
                             std::span<const float> numbers = {});
