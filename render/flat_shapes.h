#pragma once
// The two flat building blocks: a textured quad (one strip of four vertices)
// and a textured box (one strip of 19 vertices covering all six faces, plus
// an optional coloured outline of its twelve edges as one line strip).
//
// Box corners are numbered c = i + 2j + 4k for i, j, k each 0 or 1; corner
// (i, j, k) takes the texture coordinates (i/2 + k/4, j/2 + k/8).

#include <array>
#include <cstdint>

#include "platform/matrix.h"
#include "platform/texture.h"
#include "render/field_collection.h"

// Outline colour meaning "no outline".
constexpr int32_t kNoOutline = -1;

using BoxCorners = std::array<Vector3, 8>;

// The quad p0 + i·edge_i + j·edge_j (i, j in 0..1), strip order (0,0),
// (0,1), (1,0), (1,1); tu runs from tu0 to tu1 along edge_j and tv from tv0
// to tv1 along edge_i.
void AddQuad(DrawFieldCollection& out, const Vector3& p0, const Vector3& edge_i,
             const Vector3& edge_j, const TextureRef& texture, float tu0, float tv0, float tu1,
             float tv1);
DrawFieldCollection MakeQuad(const Vector3& p0, const Vector3& edge_i, const Vector3& edge_j,
                             const TextureRef& texture, float tu0, float tv0, float tu1, float tv1);

// A box from its eight corners; with an outline colour other than kNoOutline
// (0xAARRGGBB) the edges are drawn as lines of that colour.
void AddBoxFromCorners(DrawFieldCollection& out, const BoxCorners& corners,
                       const TextureRef& texture, int32_t outline_color);
DrawFieldCollection MakeBoxFromCorners(const BoxCorners& corners, const TextureRef& texture,
                                       int32_t outline_color);

// The parallelepiped spanned by e1, e2, e3 at o: corner (i, j, k) is
// o + i·e1 + j·e2 + k·e3.
void AddBox(DrawFieldCollection& out, const Vector3& o, const Vector3& e1, const Vector3& e2,
            const Vector3& e3, const TextureRef& texture, int32_t outline_color);
DrawFieldCollection MakeBox(const Vector3& o, const Vector3& e1, const Vector3& e2,
                            const Vector3& e3, const TextureRef& texture, int32_t outline_color);
