#pragma once
// The small vector arithmetic the menu panel and its text layout need: points
// and edges in world units, three singles each.

#include <cmath>

struct MenuVector {
    float x = 0, y = 0, z = 0;
};

inline MenuVector operator+(MenuVector a, MenuVector b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline MenuVector operator-(MenuVector a, MenuVector b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline MenuVector operator-(MenuVector a) { return {-a.x, -a.y, -a.z}; }
inline MenuVector operator*(float s, MenuVector a) { return {s * a.x, s * a.y, s * a.z}; }
inline MenuVector operator*(MenuVector a, float s) { return s * a; }
inline MenuVector operator/(MenuVector a, float s) { return {a.x / s, a.y / s, a.z / s}; }

inline float Dot(MenuVector a, MenuVector b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline float Length(MenuVector a) { return std::sqrt(Dot(a, a)); }
inline MenuVector Cross(MenuVector a, MenuVector b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// `a` scaled to `length`; a zero vector stays zero instead of turning into NaN.
inline MenuVector ScaledTo(MenuVector a, float length) {
    float l = Length(a);
    return l > 0 ? a * (length / l) : MenuVector{};
}
