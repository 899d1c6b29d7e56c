#include <gtest/gtest.h>

#include <vector>

#include "platform/null_device.h"
#include "platform/triangle_runs.h"

namespace {

GeometryDraw Bind(const TextureRef& texture) {
  GeometryDraw d;
  d.setsTexture = true;
  d.texture = texture;
  return d;
}

GeometryDraw Triangles(PrimitiveType type, int first, int count) {
  GeometryDraw d;
  d.type = type;
  d.firstVertex = first;
  d.primitiveCount = count;
  return d;
}

GeometryDraw Lines(int first, int count) {
  GeometryDraw d = Triangles(PrimitiveType::LineStrip, first, count);
  d.format = VertexFormat::Colored;
  return d;
}

class TriangleRunsTest : public ::testing::Test {
 protected:
  NullDevice device;
  TextureRef skin = device.CreateTexture({Image(2, 2)}, "skin");
  TextureRef cloth = device.CreateTexture({Image(2, 2)}, "cloth");
};

// Lists and strips under one texture, even across binds of that same
// texture, become one run with the same triangles in the same order.
TEST_F(TriangleRunsTest, DrawsUnderOneTextureBecomeOneRunOfTheSameTriangles) {
  const std::vector<GeometryDraw> draws = {
      Bind(skin),
      Triangles(PrimitiveType::TriangleList, 0, 2),   // vertices 0..5
      Triangles(PrimitiveType::TriangleStrip, 6, 3),  // vertices 6..10
      Bind(skin),
      Triangles(PrimitiveType::TriangleStrip, 11, 1),
  };
  TriangleRuns r = MergeTriangleRuns(draws);
  ASSERT_EQ(r.runs.size(), 1u);
  EXPECT_EQ(r.runs[0].firstDraw, 1);
  EXPECT_EQ(r.runs[0].lastDraw, 4);
  EXPECT_EQ(r.runOfDraw, (std::vector<int>{-1, 0, 0, -1, 0}));
  EXPECT_EQ(r.indices, (std::vector<uint32_t>{0, 1, 2, 3, 4, 5,            // the list
                                              6, 7, 8, 8, 7, 9, 8, 9, 10,  // the strip
                                              11, 12, 13}));
  EXPECT_EQ(r.runs[0].indexCount, 18);
}

TEST_F(TriangleRunsTest, AnotherTextureOrLinesEndARunAndLoneDrawsStayAlone) {
  const std::vector<GeometryDraw> draws = {
      Bind(skin),
      Triangles(PrimitiveType::TriangleStrip, 0, 2),
      Bind(cloth),
      Triangles(PrimitiveType::TriangleStrip, 4, 2),
      Triangles(PrimitiveType::TriangleList, 8, 1),
      Lines(0, 3),
      Triangles(PrimitiveType::TriangleList, 11, 1),
      Triangles(PrimitiveType::TriangleList, 14, 0),  // nothing to draw
      Bind(skin),
      Triangles(PrimitiveType::TriangleList, 17, 1),
  };
  TriangleRuns r = MergeTriangleRuns(draws);
  ASSERT_EQ(r.runs.size(), 1u);
  EXPECT_EQ(r.runs[0].firstDraw, 3);
  EXPECT_EQ(r.runs[0].lastDraw, 4);
  EXPECT_EQ(r.runOfDraw, (std::vector<int>{-1, -1, -1, 0, 0, -1, -1, -1, -1, -1}));
  EXPECT_EQ(r.indices, (std::vector<uint32_t>{4, 5, 6, 6, 5, 7, 8, 9, 10}));
}

// Textures that alternate within a batch: each texture's draws become one
// run, drawn where its first draw stands, so the device changes texture
// once per texture instead of once per draw.
TEST_F(TriangleRunsTest, AlternatingTexturesAreGroupedByTexture) {
  const std::vector<GeometryDraw> draws = {
      Triangles(PrimitiveType::TriangleList, 20, 1),  // the device's texture
      Bind(skin),
      Triangles(PrimitiveType::TriangleStrip, 0, 2),
      Bind(cloth),
      Triangles(PrimitiveType::TriangleStrip, 4, 1),
      Triangles(PrimitiveType::TriangleList, 7, 1),
      Bind(skin),
      Triangles(PrimitiveType::TriangleList, 10, 1),
      Bind(cloth),
      Triangles(PrimitiveType::TriangleList, 13, 1),
  };
  TriangleRuns r = MergeTriangleRuns(draws);
  ASSERT_EQ(r.runs.size(), 2u);
  EXPECT_EQ(r.runOfDraw, (std::vector<int>{-1, -1, 0, -1, 1, 1, -1, 0, -1, 1}));
  EXPECT_EQ(r.runs[0].firstDraw, 2);
  EXPECT_EQ(r.runs[0].lastDraw, 7);
  EXPECT_EQ(r.runs[1].firstDraw, 4);
  EXPECT_EQ(r.runs[1].lastDraw, 9);
  EXPECT_EQ(r.indices, (std::vector<uint32_t>{0, 1, 2, 2, 1, 3, 10, 11, 12,  // skin
                                              4, 5, 6, 7, 8, 9, 13, 14, 15}));
}

}  // namespace
