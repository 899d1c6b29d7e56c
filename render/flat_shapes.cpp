#include "render/flat_shapes.h"

#include "render/vectors.h"

namespace {

// The faces as one strip: the first ten corners walk around the four sides,
// the repeated ones make degenerate triangles that join the face k = 1
// (001 011 101 111) and the face k = 0 (110 100 010 000). Every face turns
// the same way round seen from outside (the side the game keeps when it
// culls) when the edges i, j, k make a left-handed frame, as x, y, z of the
// world do; the strip is taken backwards for a right-handed one.
constexpr int kFaceStrip[19] = {0, 4, 1, 5, 3, 7, 2, 6, 0, 4, 4, 6, 5, 7, 3, 3, 1, 2, 0};

// All twelve edges as one line strip, retracing some.
constexpr int kEdgeStrip[16] = {0, 1, 3, 2, 0, 4, 5, 1, 5, 7, 3, 7, 6, 2, 6, 4};

}  // namespace

void AddQuad(DrawFieldCollection& out, const Vector3& p0, const Vector3& edge_i,
             const Vector3& edge_j, const TextureRef& texture, float tu0, float tv0, float tu1,
             float tv1) {
  TexturedItem quad;
  quad.Texture = texture;
  quad.Strip.reserve(4);
  for (int i = 0; i <= 1; ++i) {
    for (int j = 0; j <= 1; ++j) {
      const float fi = static_cast<float>(i), fj = static_cast<float>(j);
      const Vector3 p = p0 + fi * edge_i + fj * edge_j;
      quad.Strip.push_back(
          {p.x, p.y, p.z, tu0 * (1 - fj) + tu1 * fj, tv0 * (1 - fi) + tv1 * fi});
    }
  }
  out.AddItem(std::move(quad));
}

DrawFieldCollection MakeQuad(const Vector3& p0, const Vector3& edge_i, const Vector3& edge_j,
                             const TextureRef& texture, float tu0, float tv0, float tu1, float tv1) {
  DrawFieldCollection out;
  AddQuad(out, p0, edge_i, edge_j, texture, tu0, tv0, tu1, tv1);
  return out;
}

void AddBoxFromCorners(DrawFieldCollection& out, const BoxCorners& corners,
                       const TextureRef& texture, int32_t outline_color) {
  TexturedItem faces;
  faces.Texture = texture;
  faces.Strip.reserve(19);
  const Vector3 e1 = corners[1] - corners[0], e2 = corners[2] - corners[0],
                e3 = corners[4] - corners[0];
  const bool leftHanded = Dot(CrossProduct(e1, e2), e3) < 0;
  for (int n = 0; n < 19; ++n) {
    const int c = kFaceStrip[leftHanded ? n : 18 - n];
    const int i = c & 1, j = (c >> 1) & 1, k = (c >> 2) & 1;
    const Vector3& p = corners[c];
    faces.Strip.push_back({p.x, p.y, p.z, i / 2.0f + k / 4.0f, j / 2.0f + k / 8.0f});
  }
  out.AddItem(std::move(faces));

  if (outline_color == kNoOutline) return;
  LineItem edges;
  edges.Strip.reserve(16);
  for (int c : kEdgeStrip) {
    const Vector3& p = corners[c];
    edges.Strip.push_back({p.x, p.y, p.z, outline_color});
  }
  out.AddItem(std::move(edges));
}

DrawFieldCollection MakeBoxFromCorners(const BoxCorners& corners, const TextureRef& texture,
                                       int32_t outline_color) {
  DrawFieldCollection out;
  AddBoxFromCorners(out, corners, texture, outline_color);
  return out;
}

void AddBox(DrawFieldCollection& out, const Vector3& o, const Vector3& e1, const Vector3& e2,
            const Vector3& e3, const TextureRef& texture, int32_t outline_color) {
  BoxCorners corners;
  for (int c = 0; c < 8; ++c) {
    corners[c] = o + static_cast<float>(c & 1) * e1 + static_cast<float>((c >> 1) & 1) * e2 +
                 static_cast<float>((c >> 2) & 1) * e3;
  }
  AddBoxFromCorners(out, corners, texture, outline_color);
}

DrawFieldCollection MakeBox(const Vector3& o, const Vector3& e1, const Vector3& e2,
                            const Vector3& e3, const TextureRef& texture, int32_t outline_color) {
  DrawFieldCollection out;
  AddBox(out, o, e1, e2, e3, texture, outline_color);
  return out;
}
