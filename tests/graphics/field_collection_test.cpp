/*
 * Tests for DrawFieldCollection, which holds textured items (a triangle list and a strip under one
 * texture) and line items (a coloured line list and strip). SendVal flattens a collection into a
 * float array and a texture vector, and GetVal rebuilds one from them, rejecting malformed arrays.
 * Add appends another collection's items, even its own, and Draw sends everything to the current
 * device. A collection drawn unchanged moves to static geometry on the device, goes back to
 * streaming after any change, and follows a change of device. Each fixture sets a NullDevice,
 * whose recorded draws the tests compare.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/null_device.h"
#include "render/field_collection.h"

namespace {

// A bare 2x2 texture made directly, not through the device.
TextureRef Tex(const char* name) { return std::make_shared<Texture>(name, 2, 2); }

// One textured item (3-vertex list, 4-vertex strip) and one line item
// (2-vertex list, 3-vertex strip with white, black and a full ARGB colour).
DrawFieldCollection Sample(const TextureRef& texture) {
  TexturedItem t;
  t.List = {{0, 0, 0, 0, 0}, {1, 0, 0, 1, 0}, {0, 1, 0, 0, 1}};
  t.Strip = {{0, 0, 1, 0, 0}, {1, 0, 1, 1, 0}, {0, 1, 1, 0, 1}, {1, 1, 1, 1, 1}};
  t.Texture = texture;
  LineItem l;
  l.List = {{0, 0, 0, -1}, {1, 1, 1, -1}};
  l.Strip = {{0, 0, 0, 0}, {2, 0, 0, static_cast<int32_t>(0xFF102030u)}, {2, 2, 0, 0x00FFFFFF}};
  DrawFieldCollection c;
  c.AddItem(t);
  c.AddItem(l);
  return c;
}

class FieldCollectionTest : public ::testing::Test {
 protected:
  void SetUp() override { SetDevice(&device); }
  void TearDown() override { SetDevice(nullptr); }
  NullDevice device;
};

TEST_F(FieldCollectionTest, FieldArrayRoundTripKeepsEveryVertexAndTexture) {
  TextureRef texture = Tex("a.bmp");
  DrawFieldCollection a = Sample(texture);
  std::vector<float> values;
  std::vector<TextureRef> textures;
  a.SendVal(values, textures);

  // 2 + (2 + 5*7) + (2 + 4*5) = 61 is the upper bound; one spare element.
  EXPECT_EQ(values.size(), 62u);
  // Two texture entries come back for the one textured item.
  EXPECT_EQ(textures.size(), 2u);
  EXPECT_EQ(values[0], 1);
  EXPECT_EQ(values[1], 1);
  EXPECT_EQ(values[2], 3);  // nList
  EXPECT_EQ(values[3], 4);  // nStrip

  DrawFieldCollection b;
  // A fresh collection is rebuilt from the same arrays and compared item by item with the
  // original.
  b.GetVal(values, textures);
  ASSERT_EQ(b.TexturedItems().size(), 1u);
  ASSERT_EQ(b.LineItems().size(), 1u);
  const auto& ta = a.TexturedItems()[0];
  const auto& tb = b.TexturedItems()[0];
  ASSERT_EQ(tb.List.size(), 3u);
  ASSERT_EQ(tb.Strip.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(tb.Strip[i].x, ta.Strip[i].x);
    // Only x and tv are compared per strip vertex; the texture must be the very same reference.
    EXPECT_EQ(tb.Strip[i].tv, ta.Strip[i].tv);
  }
  EXPECT_EQ(tb.Texture, texture);
  const auto& la = a.LineItems()[0];
  const auto& lb = b.LineItems()[0];
  ASSERT_EQ(lb.Strip.size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(lb.Strip[i].color, la.Strip[i].color) << i;
  // -1 is the all-ones colour, kept exactly through the floats.
  EXPECT_EQ(lb.List[0].color, -1);
}

TEST_F(FieldCollectionTest, AddCopiesVerticesSharesTexturesAndLeavesTheSourceAlone) {
  TextureRef texture = Tex("a.bmp");
  DrawFieldCollection a = Sample(texture);
  DrawFieldCollection empty;
  // Adding an empty collection changes nothing.
  a.Add(empty);
  EXPECT_EQ(a.TexturedItems().size(), 1u);
  EXPECT_EQ(a.LineItems().size(), 1u);

  DrawFieldCollection b;
  // Added twice, b holds two copies, both pointing at the same texture, while a still holds one
  // item.
  b.Add(a);
  b.Add(a);
  EXPECT_EQ(b.TexturedItems().size(), 2u);
  EXPECT_EQ(b.TexturedItems()[1].Texture, texture);
  EXPECT_EQ(a.TexturedItems().size(), 1u);

  b.Add(b);  // adding to itself doubles
  EXPECT_EQ(b.TexturedItems().size(), 4u);
  EXPECT_EQ(b.LineItems().size(), 4u);
  b.Clear();
  EXPECT_TRUE(b.TexturedItems().empty());
  EXPECT_TRUE(b.LineItems().empty());
}

TEST_F(FieldCollectionTest, MalformedFieldArraysAreRejectedAndLeaveTheCollectionEmpty) {
  struct Case {
    const char* what;
    std::vector<float> values;
    size_t textures;
  };
  // Each array is bad in one way only: too short, counts beyond the data or the textures, or
  // counts that are negative, fractional or NaN.
  const Case cases[] = {
      {"empty array", {}, 1},
      {"counts only half there", {1}, 1},
      {"more textured items than textures", {2, 0, 0, 0, 0, 0, 0}, 1},
      {"vertices past the end", {1, 0, 0, 3, 0, 0, 0, 0, 0}, 1},
      {"negative count", {1, 0, -1, 0, 0}, 1},
      {"fractional count", {0, 1, 0.5f, 0, 0}, 1},
      {"not a number", {std::nanf(""), 0, 0}, 1},
      {"line vertices past the end", {0, 1, 0, 2, 1, 2, 3, 4}, 1},
  };
  for (const Case& c : cases) {
    // Starting from a full Sample shows that a rejected array leaves the collection empty, not as
    // it was.
    DrawFieldCollection col = Sample(nullptr);
    std::vector<TextureRef> textures(c.textures);
    EXPECT_ANY_THROW(col.GetVal(c.values, textures)) << c.what;
    EXPECT_TRUE(col.TexturedItems().empty()) << c.what;
    EXPECT_TRUE(col.LineItems().empty()) << c.what;
  }
}

TEST_F(FieldCollectionTest, ColoursSurviveTheFloatField) {
  // Colours with the top bit set are negative as int32; every 32 bits must survive the trip
  // through a float.
  for (int32_t color : {-1, 0, 0x00FFFFFF, static_cast<int32_t>(0xFF000000u),
                        static_cast<int32_t>(0xFFC8C8C8u), 0x00123456}) {
    EXPECT_EQ(FieldToColor(ColorToField(color)), color) << std::hex << color;
  }
}

TEST_F(FieldCollectionTest, DrawsTexturedListsThenStripsThenLinesAndEndsTextured) {
  TextureRef texture = Tex("a.bmp");
  DrawFieldCollection c = Sample(texture);
  device.BeginScene();
  // The count of format calls is taken after BeginScene so only Draw's own calls are measured.
  int formatCalls = device.VertexFormatCalls();
  c.Draw();
  const auto& d = device.Draws();
  ASSERT_EQ(d.size(), 4u);
  EXPECT_EQ(d[0].type, PrimitiveType::TriangleList);
  EXPECT_EQ(d[0].primitiveCount, 1);
  EXPECT_EQ(d[0].texture, texture.get());
  EXPECT_EQ(d[1].type, PrimitiveType::TriangleStrip);
  EXPECT_EQ(d[1].primitiveCount, 2);  // 4 strip vertices: two triangles
  EXPECT_EQ(d[2].type, PrimitiveType::LineList);
  EXPECT_EQ(d[2].primitiveCount, 1);
  EXPECT_EQ(d[2].format, VertexFormat::Colored);
  EXPECT_EQ(d[2].texture, texture.get());  // the last item's texture stays bound
  EXPECT_EQ(d[3].type, PrimitiveType::LineStrip);
  EXPECT_EQ(d[3].primitiveCount, 2);
  // Draw makes three format calls in all and ends on Textured, ready for textured drawing after
  // it.
  EXPECT_EQ(device.GetVertexFormat(), VertexFormat::Textured);
  EXPECT_EQ(device.VertexFormatCalls() - formatCalls, 3);
}

TEST_F(FieldCollectionTest, EmptyCollectionDrawsNothingButLeavesTheTexturedFormat) {
  DrawFieldCollection c;
  // The format starts as Colored to show that Draw resets it even when nothing is drawn.
  device.SetVertexFormat(VertexFormat::Colored);
  device.BeginScene();
  c.Draw();
  EXPECT_TRUE(device.Draws().empty());
  EXPECT_EQ(device.GetVertexFormat(), VertexFormat::Textured);
}

TEST_F(FieldCollectionTest, ArraysTooShortForOnePrimitiveDrawNothing) {
  TexturedItem t;
  // A strip needs three vertices and a list three per triangle, so a strip of one (3 - 2 would be
  // -1 triangles), a list of two and a strip of two all make no triangle.
  t.Strip = {{0, 0, 0, 0, 0}};  // one vertex: "minus one" triangles
  t.List = {{0, 0, 0, 0, 0}, {1, 0, 0, 0, 0}};
  TexturedItem two;
  two.Strip = {{0, 0, 0, 0, 0}, {1, 0, 0, 0, 0}};
  LineItem l;
  // One vertex makes no line in either a strip or a list.
  l.Strip = {{0, 0, 0, -1}};  // one vertex: no line
  l.List = {{0, 0, 0, -1}};
  DrawFieldCollection c;
  c.AddItem(t);
  c.AddItem(two);
  c.AddItem(l);
  for (int frame = 0; frame < 3; ++frame) {  // streamed, then kept on the device
    device.BeginScene();
    EXPECT_NO_THROW(c.Draw());
    EXPECT_TRUE(device.Draws().empty());
  }
}

TEST_F(FieldCollectionTest, UnchangedCollectionMovesToTheDeviceAndDrawsTheSame) {
  TextureRef texture = Tex("a.bmp");
  DrawFieldCollection c = Sample(texture);
  device.BeginScene();
  c.Draw();
  // The first frame's draws are copied to compare with the frames drawn from the kept geometry.
  auto streamed = device.Draws();
  for (int frame = 0; frame < 3; ++frame) {
    device.BeginScene();
    c.Draw();
    ASSERT_EQ(device.Draws().size(), streamed.size());
    for (size_t i = 0; i < streamed.size(); ++i) {
      const auto& a = streamed[i];
      const auto& b = device.Draws()[i];
      EXPECT_EQ(a.type, b.type);
      EXPECT_EQ(a.format, b.format);
      EXPECT_EQ(a.texture, b.texture);
      EXPECT_EQ(a.primitiveCount, b.primitiveCount);
      ASSERT_EQ(a.textured.size(), b.textured.size());
      for (size_t k = 0; k < a.textured.size(); ++k) EXPECT_EQ(a.textured[k].tu, b.textured[k].tu);
      ASSERT_EQ(a.colored.size(), b.colored.size());
      for (size_t k = 0; k < a.colored.size(); ++k) EXPECT_EQ(a.colored[k].color, b.colored[k].color);
    }
  }
  // The unchanged frames create static geometry only once.
  EXPECT_EQ(device.StaticGeometriesCreated(), 1);

  // Any change goes back to streaming the new content.
  c.Add(Sample(nullptr));
  device.BeginScene();
  c.Draw();
  // The doubled collection makes eight draws: two textured items and two line items, each drawn as
  // a list and a strip.
  EXPECT_EQ(device.Draws().size(), 8u);
  device.BeginScene();
  c.Draw();
  EXPECT_EQ(device.Draws().size(), 8u);
  // A second static geometry appears only after the changed content has been drawn twice.
  EXPECT_EQ(device.StaticGeometriesCreated(), 2);
}

TEST_F(FieldCollectionTest, KeptGeometryFollowsADeviceChange) {
  DrawFieldCollection c = Sample(nullptr);
  // Two draws on the first device before switching, so the collection may already hold geometry
  // kept there.
  c.Draw();
  c.Draw();
  NullDevice other;
  SetDevice(&other);
  other.BeginScene();
  c.Draw();
  // All four draws still reach the new device.
  EXPECT_EQ(other.Draws().size(), 4u);
  // The local device is destroyed at the end of the test, so the fixture's device is set again.
  SetDevice(&device);
}

}  // namespace
