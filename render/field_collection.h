#pragma once
// DrawFieldCollection: the one mesh container of the game. Board squares,
// figures, menu panels and the mouse pointer are all built as collections of
// textured triangle strips and lists and coloured line strips and lists, in
// world coordinates, and drawn each frame with Draw.
//
// Generators hand their meshes over through a flat array of floats (the
// "field array") plus an array of textures:
//   [0] T textured items, [1] L line items, then per textured item
//   nList, nStrip, nList vertices (x, y, z, tu, tv), nStrip vertices; then per
//   line item nList, nStrip, nList vertices (x, y, z, colour), nStrip vertices.
// Counts are stored as floats, a colour as the float nearest to its 32-bit
// value. Both arrays carry one spare element at the end: a field array has
// FieldArrayUpperBound(...) + 1 elements and the texture array T + 1.
//
// A collection drawn unchanged frame after frame keeps its vertices on the
// device; any change (Clear, Add, GetVal) lets it stream them again.

#include <memory>
#include <vector>

#include "platform/device.h"

struct TexturedItem {
  std::vector<TexturedVertex> Strip;  // drawn as a triangle strip
  std::vector<TexturedVertex> List;   // drawn as a triangle list
  TextureRef Texture;                 // may be empty: drawn untextured
};

struct LineItem {
  std::vector<ColoredVertex> Strip;  // drawn as a line strip
  std::vector<ColoredVertex> List;   // drawn as a line list
};

class DrawFieldCollection {
 public:
  DrawFieldCollection();
  ~DrawFieldCollection();
  DrawFieldCollection(const DrawFieldCollection& other);
  DrawFieldCollection& operator=(const DrawFieldCollection& other);
  DrawFieldCollection(DrawFieldCollection&&) noexcept;
  DrawFieldCollection& operator=(DrawFieldCollection&&) noexcept;

  // Both item arrays become empty.
  void Clear();
  // Appends a copy of every item of `other` (vertices copied, textures
  // shared); `other` is left unchanged. Adding a collection to itself doubles
  // it.
  void Add(const DrawFieldCollection& other);
  // Appends one item, taking its vertices (the fast path for generators that
  // build items directly instead of through a field array).
  void AddItem(TexturedItem item);
  void AddItem(LineItem item);
  // Becomes exactly what the field array describes. Throws
  // std::out_of_range when the counts run past the end of either array and
  // std::invalid_argument for a count that is negative or not whole; the
  // collection is then left empty.
  void GetVal(const std::vector<float>& values, const std::vector<TextureRef>& textures);
  // Scales the vertices of the textured items from index `firstTextured` on
  // about `centre` by `factor` (a figure grown in place).
  void ScaleFrom(size_t firstTextured, const Vector3& centre, float factor);
  // Makes the textured items from index `firstTextured` on seen from both
  // sides: each item's list gets its triangles once more, turned the other
  // way round (an open band or a flat part whose inside shows stays whole
  // when the insides of the figures are culled).
  void AddBackFaces(size_t firstTextured);
  // Writes the collection into the two arrays (both re-sized).
  void SendVal(std::vector<float>& values, std::vector<TextureRef>& textures) const;
  // Draws every textured item (list, then strip), then every line item (list,
  // then strip), leaving the device in the textured vertex format.
  void Draw() const;

  const std::vector<TexturedItem>& TexturedItems() const { return textured_; }
  const std::vector<LineItem>& LineItems() const { return lines_; }

 private:
  void AppendArrays(const std::vector<float>& values, const std::vector<TextureRef>& textures);
  void Changed();
  void DrawStreamed() const;

  std::vector<TexturedItem> textured_;
  std::vector<LineItem> lines_;

  // Vertices kept on the device once the collection is drawn unchanged.
  mutable std::shared_ptr<const StaticGeometry> onDevice_;
  mutable int drawsUnchanged_ = 0;
};

// Upper bound (element count minus the spare) of the field array of a
// collection with these items.
int FieldArrayUpperBound(const std::vector<TexturedItem>& textured, const std::vector<LineItem>& lines);

// The float a colour is stored as in a field array, and back.
float ColorToField(int32_t color);
int32_t FieldToColor(float value);
