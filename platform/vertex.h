#pragma once
// The two vertex layouts every mesh of the game is made of, kept exactly as
// the device consumes them so that drawing passes them on without converting.

#include <cstdint>

// Position and one texture coordinate pair: 20 bytes.
struct TexturedVertex {
  float x, y, z;
  float tu, tv;
};

// Position and a 32-bit ARGB colour: 16 bytes.
struct ColoredVertex {
  float x, y, z;
  int32_t color;
};

static_assert(sizeof(TexturedVertex) == 20);
static_assert(sizeof(ColoredVertex) == 16);

// The vertex format the device interprets its vertex data in. The values are
// the flexible-vertex-format codes the game has always used (position plus
// one texture coordinate pair, position plus diffuse colour).
enum class VertexFormat : int32_t {
  Textured = 258,
  Colored = 66,
};

enum class PrimitiveType {
  TriangleList,
  TriangleStrip,
  LineList,
  LineStrip,
};

// Bytes of one vertex of `format` (20 textured, 16 coloured).
constexpr int StrideOf(VertexFormat format) {
  return format == VertexFormat::Textured ? static_cast<int>(sizeof(TexturedVertex))
                                          : static_cast<int>(sizeof(ColoredVertex));
}

// Number of vertices a draw of `primitiveCount` primitives of `type` reads.
constexpr int VertexCountOf(PrimitiveType type, int primitiveCount) {
  switch (type) {
    case PrimitiveType::TriangleList: return primitiveCount * 3;
    case PrimitiveType::TriangleStrip: return primitiveCount + 2;
    case PrimitiveType::LineList: return primitiveCount * 2;
    case PrimitiveType::LineStrip: return primitiveCount + 1;
  }
  return 0;
}
