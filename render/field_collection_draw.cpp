#include "platform/device.h"
#include "render/field_collection.h"

// Drawing a collection. The first draws after a change stream the vertices
// from memory; a collection drawn unchanged again is turned into one batch
// kept on the device, replayed with exactly the same draws and state changes.
// An array too short for a single primitive (a strip of one or two vertices)
// draws nothing.

namespace {

// A collection drawn this many times in a row without a change moves its
// vertices to the device. Meshes rebuilt every frame are streamed instead.
constexpr int kDrawsBeforeKeeping = 2;

template <typename Vertex>
void AddDraw(GeometryBatch& batch, std::vector<Vertex>& into, const std::vector<Vertex>& vertices,
             VertexFormat format, PrimitiveType type, int primitives) {
  if (primitives < 1) return;
  GeometryDraw draw;
  draw.format = format;
  draw.type = type;
  draw.primitiveCount = primitives;
  draw.firstVertex = static_cast<int>(into.size());
  into.insert(into.end(), vertices.begin(), vertices.end());
  batch.draws.push_back(std::move(draw));
}

}  // namespace

void DrawFieldCollection::DrawStreamed() const {
  Device& device = TheDevice();
  device.SetVertexFormat(VertexFormat::Textured);
  for (const TexturedItem& item : textured_) {
    device.SetTexture(item.Texture);
    if (item.List.size() >= 3)
      device.DrawPrimitiveUP(PrimitiveType::TriangleList, static_cast<int>(item.List.size() / 3),
                             item.List.data(), sizeof(TexturedVertex));
    if (item.Strip.size() >= 3)
      device.DrawPrimitiveUP(PrimitiveType::TriangleStrip,
                             static_cast<int>(item.Strip.size()) - 2, item.Strip.data(),
                             sizeof(TexturedVertex));
  }
  device.SetVertexFormat(VertexFormat::Colored);
  for (const LineItem& item : lines_) {
    if (item.List.size() >= 2)
      device.DrawPrimitiveUP(PrimitiveType::LineList, static_cast<int>(item.List.size() / 2),
                             item.List.data(), sizeof(ColoredVertex));
    if (item.Strip.size() >= 2)
      device.DrawPrimitiveUP(PrimitiveType::LineStrip, static_cast<int>(item.Strip.size()) - 1,
                             item.Strip.data(), sizeof(ColoredVertex));
  }
  device.SetVertexFormat(VertexFormat::Textured);
}

void DrawFieldCollection::Draw() const {
  Device& device = TheDevice();
  if (onDevice_ && onDevice_->DeviceId() != device.Id()) onDevice_.reset();
  if (!onDevice_ && ++drawsUnchanged_ >= kDrawsBeforeKeeping) {
    GeometryBatch batch;
    for (const TexturedItem& item : textured_) {
      GeometryDraw bind;
      bind.format = VertexFormat::Textured;
      bind.setsTexture = true;
      bind.texture = item.Texture;
      batch.draws.push_back(bind);
      if (!item.List.empty())
        AddDraw(batch, batch.textured, item.List, VertexFormat::Textured,
                PrimitiveType::TriangleList, static_cast<int>(item.List.size() / 3));
      if (!item.Strip.empty())
        AddDraw(batch, batch.textured, item.Strip, VertexFormat::Textured,
                PrimitiveType::TriangleStrip, static_cast<int>(item.Strip.size()) - 2);
    }
    GeometryDraw toLines;
    toLines.format = VertexFormat::Colored;
    batch.draws.push_back(toLines);
    for (const LineItem& item : lines_) {
      if (!item.List.empty())
        AddDraw(batch, batch.colored, item.List, VertexFormat::Colored, PrimitiveType::LineList,
                static_cast<int>(item.List.size() / 2));
      if (!item.Strip.empty())
        AddDraw(batch, batch.colored, item.Strip, VertexFormat::Colored,
                PrimitiveType::LineStrip, static_cast<int>(item.Strip.size()) - 1);
    }
    onDevice_ = device.CreateStaticGeometry(batch);
  }
  if (!onDevice_) {
    DrawStreamed();
    return;
  }
  device.SetVertexFormat(VertexFormat::Textured);
  device.DrawStaticGeometry(onDevice_);
  device.SetVertexFormat(VertexFormat::Textured);
}
