/*
 * Records device calls in order as Call entries. Small arguments sit in a and b, and textures and
 * geometry are held in the call itself. Matrices, vertices and clear depths are copied into the
 * shared bytes_ buffer, located by offset and size. Comparison checks both vectors, and playback
 * walks the calls in recorded order.
 */
#include "platform/backdrop_recording.h"

#include <cstring>

#include "platform/device.h"

void BackdropRecording::Reset() {
  calls_.clear();
  bytes_.clear();
}

void BackdropRecording::AddBytes(Call& call, const void* data, size_t bytes) {
  // The offset is the end of bytes_ before the copy, so each call's data follow those of the calls
  // added before it.
  call.offset = static_cast<uint32_t>(bytes_.size());
  call.size = static_cast<uint32_t>(bytes);
  const auto* p = static_cast<const uint8_t*>(data);
  bytes_.insert(bytes_.end(), p, p + bytes);
}

void BackdropRecording::AddClear(uint32_t color, float depth) {
  Call call{Kind::Clear};
  call.b = static_cast<int32_t>(color);
  // The depth goes in as raw bytes, so two clears compare by the bits of their depths.
  AddBytes(call, &depth, sizeof depth);
  calls_.push_back(std::move(call));
}

void BackdropRecording::AddTransform(TransformState which, const Matrix4& matrix) {
  Call call{Kind::Transform};
  call.a = static_cast<int32_t>(which);
  AddBytes(call, &matrix, sizeof matrix);
  calls_.push_back(std::move(call));
}

void BackdropRecording::AddRenderState(RenderState state, int32_t value) {
  Call call{Kind::RenderState};
  call.a = static_cast<int32_t>(state);
  call.b = value;
  calls_.push_back(std::move(call));
}

void BackdropRecording::AddTexture(const TextureRef& texture) {
  Call call{Kind::Texture};
  call.texture = texture;
  calls_.push_back(std::move(call));
}

void BackdropRecording::AddVertexFormat(VertexFormat format) {
  Call call{Kind::Format};
  call.a = static_cast<int32_t>(format);
  calls_.push_back(std::move(call));
}

void BackdropRecording::AddDraw(PrimitiveType type, int primitiveCount, const void* vertices,
                                size_t bytes) {
  Call call{Kind::Draw};
  call.a = static_cast<int32_t>(type);
  call.b = primitiveCount;
  AddBytes(call, vertices, bytes);
  calls_.push_back(std::move(call));
}

void BackdropRecording::AddStaticDraw(std::shared_ptr<const StaticGeometry> geometry) {
  Call call{Kind::StaticDraw};
  call.geometry = std::move(geometry);
  calls_.push_back(std::move(call));
}

bool BackdropRecording::operator==(const BackdropRecording& other) const {
  // Equal calls have equal sizes, so their bytes lie at the same offsets.
  return calls_ == other.calls_ && bytes_ == other.bytes_;
}

void BackdropRecording::PlayOn(Device& device) const {
  for (const Call& call : calls_) {
    const uint8_t* bytes = bytes_.data() + call.offset;
    switch (call.kind) {
      case Kind::Clear:
        break;
      case Kind::Transform: {
        Matrix4 matrix;
        // Copied out with memcpy because a position in bytes_ has no alignment for a Matrix4.
        std::memcpy(&matrix, bytes, sizeof matrix);
        device.SetTransform(static_cast<TransformState>(call.a), matrix);
        break;
      }
      case Kind::RenderState:
        device.SetRenderState(static_cast<RenderState>(call.a), call.b);
        break;
      case Kind::Texture:
        device.SetTexture(call.texture);
        break;
      case Kind::Format:
        device.SetVertexFormat(static_cast<VertexFormat>(call.a));
        break;
      case Kind::Draw:
        // The stride comes from the device's vertex format at playback time, so a recorded Format
        // call must be played before the draws that depend on it.
        device.DrawPrimitiveUP(static_cast<PrimitiveType>(call.a), call.b, bytes,
                               StrideOf(device.GetVertexFormat()));
        break;
      case Kind::StaticDraw:
        device.DrawStaticGeometry(call.geometry);
        break;
    }
  }
}
