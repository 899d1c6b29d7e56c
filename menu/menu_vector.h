#pragma once
// The vector arithmetic the menu panel and its text layout need: the game's
// own world vectors, plus the two forms the panel wants that the mesh helpers
// spell differently.

#include "render/vectors.h"

using MenuVector = Vector3;

inline MenuVector Cross(const MenuVector& a, const MenuVector& b) { return CrossProduct(a, b); }

// `a` scaled to `length`; a zero vector stays zero instead of turning into NaN
// (the mesh helpers' ScaledToLength refuses it).
inline MenuVector ScaledTo(const MenuVector& a, float length) {
  float l = Length(a);
  return l > 0 ? a * (length / l) : MenuVector{};
}
