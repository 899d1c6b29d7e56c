#pragma once
// What the GL device hands out: textures and kept geometry, each owning its
// GL object. They may outlive the device (a texture table emptied after the
// window closed); the device's alive flag tells them whether GL may still be
// called to delete their objects.

#include <memory>
#include <string>
#include <vector>

#include "platform/device.h"
#include "platform/image.h"
#include "platform/sdl/gl_api.h"
#include "platform/triangle_runs.h"

using AliveFlag = std::shared_ptr<bool>;

// With ZORVANE_PLAIN_RENDERING set, the device draws the plain way, as
// before it was made faster (each part in its order, every frame drawn in
// full into the own picture, no triangle culled): the same picture, to
// compare the faster ways with.
bool PlainRendering();

// A texture from a full mip chain: wrap addressing and trilinear filtering
// (bilinear within a level, blended between the two nearest levels); one
// always enlarged keeps its top level only and is filtered bilinearly, as
// trilinear filtering samples an enlarged texture (the plain way keeps the
// whole chain). Throws std::invalid_argument for an empty chain. Leaves it
// bound.
class GlTexture : public Texture {
 public:
  GlTexture(const std::string& name, const std::vector<Image>& mipChain, TextureUse use,
            AliveFlag alive);
  ~GlTexture() override;
  GLuint Id() const { return id_; }

 private:
  GLuint id_ = 0;
  AliveFlag alive_;
};

// Kept geometry in a buffer of its own: the textured vertices from offset 0,
// the coloured ones behind them; and the indices of its triangle runs in a
// second buffer. Leaves both bound (array and element buffer).
class GlGeometry : public StaticGeometry {
 public:
  GlGeometry(uint64_t deviceId, const GeometryBatch& batch, AliveFlag alive);
  ~GlGeometry() override;
  GLuint Buffer() const { return buffer_; }
  GLuint IndexBuffer() const { return indexBuffer_; }
  size_t OffsetOf(VertexFormat f) const { return f == VertexFormat::Textured ? 0 : coloredOffset_; }
  // The run a draw (by its place in Draws()) belongs to, or null when it is
  // drawn alone.
  const TriangleRun* RunOf(size_t draw) const {
    const int run = runs_.runOfDraw[draw];
    return run < 0 ? nullptr : &runs_.runs[static_cast<size_t>(run)];
  }

 private:
  GLuint buffer_ = 0;
  GLuint indexBuffer_ = 0;
  size_t coloredOffset_ = 0;
  TriangleRuns runs_;
  AliveFlag alive_;
};
