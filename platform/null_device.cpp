/*
 * Records draws instead of drawing them. Static geometry is copied when it is created and replayed
 * through DoDraw, so static and immediate draws land alike in draws_, which BeginScene empties.
 * Textures carry only a name and the size of their first image, and ReadFrame returns a picture
 * filled with the last clear colour.
 */
#include "platform/null_device.h"

#include <cstddef>


namespace {

// Static geometry of the null device: a copy of the batch, replayed as
// ordinary recorded draws.
class NullGeometry : public StaticGeometry {
 public:
  NullGeometry(uint64_t deviceId, const GeometryBatch& batch)
      : StaticGeometry(deviceId, batch.draws), textured(batch.textured), colored(batch.colored) {}
  std::vector<TexturedVertex> textured;
  std::vector<ColoredVertex> colored;
};

}  // namespace

void NullDevice::DoClear(uint32_t color, float) { clearColor_ = color; }

void NullDevice::BeginScene() { draws_.clear(); }

// Alpha is forced to opaque whatever the cleared colour held.
Image NullDevice::ReadFrame() { return Image(width_, height_, clearColor_ | 0xFF000000u); }

std::unique_ptr<StaticGeometry> NullDevice::CreateStaticGeometry(const GeometryBatch& batch) {
  ++staticCreated_;
  return std::make_unique<NullGeometry>(Id(), batch);
}

TextureRef NullDevice::CreateTexture(const std::vector<Image>& mipChain, const std::string& name,
                                     TextureUse) {
  // An empty mip chain gives a 0 x 0 texture.
  int w = mipChain.empty() ? 0 : mipChain.front().width;
  int h = mipChain.empty() ? 0 : mipChain.front().height;
  return std::make_shared<Texture>(name, w, h);
}

void NullDevice::DoDraw(PrimitiveType type, int primitiveCount, const void* vertices) {
  DrawRecord record{GetVertexFormat(), type, primitiveCount, GetTexture().get(), {}, {}};
  int vertexCount = VertexCountOf(type, primitiveCount);
  // At 1 << 20 records the oldest 524288 are erased, so memory stays bounded in a run that never
  // begins a scene.
  if (draws_.size() >= kMaxRecords)
    draws_.erase(draws_.begin(), draws_.begin() + static_cast<std::ptrdiff_t>(kMaxRecords / 2));
  // Checked after the trimming: vertices are copied only while fewer than 4096 records are held,
  // and their type follows the bound vertex format.
  if (keepVertices_ && draws_.size() < kVerticesKeptDraws) {
    if (record.format == VertexFormat::Textured) {
      const auto* v = static_cast<const TexturedVertex*>(vertices);
      record.textured.assign(v, v + vertexCount);
    } else {
      const auto* v = static_cast<const ColoredVertex*>(vertices);
      record.colored.assign(v, v + vertexCount);
    }
  }
  draws_.push_back(std::move(record));
}

void NullDevice::DoDrawStatic(const StaticGeometry& geometry, const GeometryDraw& draw) {
  const auto& g = static_cast<const NullGeometry&>(geometry);
  // firstVertex indexes the copied array of the draw's own format, so the pointer lands on the
  // draw's first vertex.
  const void* data = draw.format == VertexFormat::Textured
                         ? static_cast<const void*>(g.textured.data() + draw.firstVertex)
                         : static_cast<const void*>(g.colored.data() + draw.firstVertex);
  DoDraw(draw.type, draw.primitiveCount, data);
}
