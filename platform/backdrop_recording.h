#pragma once
// BackdropRecording: the calls a frame makes on the device while it draws its
// backdrop (what is drawn first and stays the same as long as nothing in it
// moves: the board and the figures at rest), kept in order with copies of
// their vertices and matrices. Two recordings compare equal when they would
// draw exactly the same picture from the same cleared frame, so a device can
// put back the picture it kept instead of drawing the calls again; when it
// has none, it plays the calls after all.
//
// Textures and kept geometry are held by reference, so neither can be
// replaced by another object at the same address while a recording that
// names it is still around to be compared.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/matrix.h"
#include "platform/texture.h"
#include "platform/vertex.h"

class Device;
class StaticGeometry;
enum class TransformState;
enum class RenderState : int32_t;

class BackdropRecording {
 public:
  // Forgets every call (and lets go of the textures and geometry held).
  void Reset();

  void AddClear(uint32_t color, float depth);
  void AddTransform(TransformState which, const Matrix4& matrix);
  void AddRenderState(RenderState state, int32_t value);
  void AddTexture(const TextureRef& texture);
  void AddVertexFormat(VertexFormat format);
  // `bytes` bytes of vertices are copied.
  void AddDraw(PrimitiveType type, int primitiveCount, const void* vertices, size_t bytes);
  void AddStaticDraw(std::shared_ptr<const StaticGeometry> geometry);

  size_t CallCount() const { return calls_.size(); }

  bool operator==(const BackdropRecording& other) const;

  // Makes the calls on `device` in order; a recorded clear is left out (the
  // frame was cleared when it was recorded).
  void PlayOn(Device& device) const;

 private:
  enum class Kind : uint8_t { Clear, Transform, RenderState, Texture, Format, Draw, StaticDraw };
  struct Call {
    explicit Call(Kind k) : kind(k) {}
    Kind kind;
    int32_t a = 0;      // transform, render state, format or primitive type
    int32_t b = 0;      // render state value, primitive count or colour
    uint32_t size = 0;  // bytes of `bytes_` (matrix, vertices, clear depth), from `offset`
    uint32_t offset = 0;
    TextureRef texture;
    std::shared_ptr<const StaticGeometry> geometry;
    bool operator==(const Call& o) const {
      return kind == o.kind && a == o.a && b == o.b && size == o.size && texture == o.texture &&
             geometry == o.geometry;
    }
  };
  void AddBytes(Call& call, const void* data, size_t bytes);

  std::vector<Call> calls_;
  std::vector<uint8_t> bytes_;
};
