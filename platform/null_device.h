#pragma once
// A device without a window: keeps all state like a real one, makes dummy
// textures, and records the draws of the current scene (cleared at each
// BeginScene) so tests can see what would have been drawn. So that a long
// headless run without scenes cannot fill the memory, only the first
// kVerticesKeptDraws draws keep copies of their vertices and at most
// kMaxRecords records are kept (the oldest half is dropped beyond that).

#include <vector>

#include "platform/device.h"

class NullDevice : public Device {
 public:
  explicit NullDevice(int width = 1280, int height = 720) : width_(width), height_(height) {}

  static constexpr size_t kVerticesKeptDraws = 4096;
  static constexpr size_t kMaxRecords = 1 << 20;

  // One recorded draw, with the state it was made in.
  struct DrawRecord {
    VertexFormat format;
    PrimitiveType type;
    int primitiveCount;
    Texture* texture;  // bound texture (may be null)
    std::vector<TexturedVertex> textured;  // copies of the vertices drawn
    std::vector<ColoredVertex> colored;
  };

  void BeginScene() override;
  void Present() override { ++presents_; }
  int BackBufferWidth() const override { return width_; }
  int BackBufferHeight() const override { return height_; }
  Image ReadFrame() override;  // the last clear colour everywhere
  std::unique_ptr<StaticGeometry> CreateStaticGeometry(const GeometryBatch& batch) override;
  TextureRef CreateTexture(const std::vector<Image>& mipChain, const std::string& name,
                           TextureUse use = TextureUse::AnySize) override;

  const std::vector<DrawRecord>& Draws() const { return draws_; }
  void ForgetDraws() { draws_.clear(); }
  // Whether draws keep copies of their vertices (on by default).
  void SetKeepVertices(bool keep) { keepVertices_ = keep; }
  // SetVertexFormat calls since creation.
  int VertexFormatCalls() const { return formatCalls_; }
  int Presents() const { return presents_; }
  int StaticGeometriesCreated() const { return staticCreated_; }

 protected:
  void DoClear(uint32_t color, float depth) override;
  void DoDraw(PrimitiveType type, int primitiveCount, const void* vertices) override;
  void DoDrawStatic(const StaticGeometry& geometry, const GeometryDraw& draw) override;
  void OnSetVertexFormat(VertexFormat) override { ++formatCalls_; }

 private:
  int width_, height_;
  uint32_t clearColor_ = 0xFF000000u;
  std::vector<DrawRecord> draws_;
  bool keepVertices_ = true;
  int formatCalls_ = 0;
  int presents_ = 0;
  int staticCreated_ = 0;
};
