#pragma once
// The trunk of a figure from its pelvis point and forward direction and its
// neck point and chest forward direction: shoulders (an ellipsoid), two hip
// spheroids, and a waist and a chest of elliptic section. With `spikes` set,
// seven small grey spikes run up the back and a larger one stands at the
// neck, pointing up and back.

#include "platform/matrix.h"
#include "platform/texture.h"
#include "render/field_collection.h"

void AddBody(DrawFieldCollection& out, const Vector3& p, const Vector3& v, const Vector3& z,
             const Vector3& vz, const TextureRef& texture, bool spikes);
DrawFieldCollection MakeBody(const Vector3& p, const Vector3& v, const Vector3& z,
                             const Vector3& vz, const TextureRef& texture, bool spikes);
