// The textured quad and the box: strip order, texture coordinates, outline.

#include "render/flat_shapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "render/vectors.h"

namespace {

TEST(Quad, StripCornersAndTextureCoordinates) {
  DrawFieldCollection quad = MakeQuad({1, 0, 2}, {0, 0, 1}, {1, 0, 0}, nullptr, 0, 0, 1, 1);
  ASSERT_EQ(quad.TexturedItems().size(), 1u);
  const auto& strip = quad.TexturedItems()[0].Strip;
  ASSERT_EQ(strip.size(), 4u);
  struct Want { float x, z, tu, tv; } want[] = {
      {1, 2, 0, 0}, {2, 2, 1, 0}, {1, 3, 0, 1}, {2, 3, 1, 1}};  // (i, j) = 00 01 10 11
  for (int k = 0; k < 4; ++k) {
    EXPECT_FLOAT_EQ(strip[k].x, want[k].x) << k;
    EXPECT_FLOAT_EQ(strip[k].z, want[k].z) << k;
    EXPECT_FLOAT_EQ(strip[k].tu, want[k].tu) << k;
    EXPECT_FLOAT_EQ(strip[k].tv, want[k].tv) << k;
  }
  // tu0 = tu1: one texture column across the whole quad.
  DrawFieldCollection column = MakeQuad({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, nullptr, 0.25f, 0, 0.25f, 1);
  for (const TexturedVertex& v : column.TexturedItems()[0].Strip) EXPECT_FLOAT_EQ(v.tu, 0.25f);
}

TEST(Box, FacesStripAndOptionalOutline) {
  struct Case { int32_t color; size_t lines; } cases[] = {{kNoOutline, 0}, {0, 1}, {int32_t(0xFF00FF00), 1}};
  for (const Case& c : cases) {
    DrawFieldCollection box = MakeBox({0, 0, 0}, {1, 0, 0}, {0, 2, 0}, {0, 0, 3}, nullptr, c.color);
    ASSERT_EQ(box.TexturedItems().size(), 1u);
    EXPECT_EQ(box.TexturedItems()[0].Strip.size(), 19u);
    ASSERT_EQ(box.LineItems().size(), c.lines);
    // Field-array sizes of the exchange format: 99 without outline, 165 with.
    EXPECT_EQ(FieldArrayUpperBound(box.TexturedItems(), box.LineItems()), c.lines ? 165 : 99);
    if (c.lines) {
      const auto& edges = box.LineItems()[0].Strip;
      ASSERT_EQ(edges.size(), 16u);
      for (const ColoredVertex& v : edges) EXPECT_EQ(v.color, c.color);
    }
  }
}

TEST(Box, CornersTakeTheirTextureCoordinatesByIndex) {
  DrawFieldCollection box = MakeBox({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, nullptr, 0);
  const auto& strip = box.TexturedItems()[0].Strip;
  // Corner (i, j, k) lies at (i, j, k) here, so its coordinates name it.
  // The edges x, y, z make a right-handed frame: the faces' strip is taken
  // backwards, so that every face still turns its front outwards.
  const char* order = "000 010 100 110 110 111 101 011 001 001 000 011 010 111 110 101 100 001 000";
  for (size_t n = 0; n < strip.size(); ++n) {
    const char* name = order + 4 * n;
    float i = name[0] - '0', j = name[1] - '0', k = name[2] - '0';
    EXPECT_EQ(strip[n].x, i) << n;
    EXPECT_EQ(strip[n].y, j) << n;
    EXPECT_EQ(strip[n].z, k) << n;
    EXPECT_FLOAT_EQ(strip[n].tu, i / 2 + k / 4) << n;
    EXPECT_FLOAT_EQ(strip[n].tv, j / 2 + k / 8) << n;
  }
  // The outline visits all twelve edges.
  const auto& edges = box.LineItems()[0].Strip;
  std::vector<std::pair<int, int>> seen;
  auto index = [](const ColoredVertex& v) { return int(v.x) + 2 * int(v.y) + 4 * int(v.z); };
  for (size_t n = 0; n + 1 < edges.size(); ++n) {
    int a = index(edges[n]), b = index(edges[n + 1]);
    EXPECT_EQ(__builtin_popcount(a ^ b), 1) << "not an edge at " << n;
    seen.emplace_back(std::min(a, b), std::max(a, b));
  }
  std::sort(seen.begin(), seen.end());
  seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
  EXPECT_EQ(seen.size(), 12u);
}

}  // namespace
