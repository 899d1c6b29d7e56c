#pragma once
// The device on an OpenGL 3.3 core context: the game's fixed pipeline
// emulated by a shader pair per vertex format, vertices from memory streamed through one
// growing buffer, kept geometry in buffers of its own. The context must be
// current on this thread for the device's whole life.

#include <functional>
#include <memory>

#include "platform/device.h"
#include "platform/sdl/gl_program.h"
#include "platform/sdl/gl_stream_buffer.h"

class GlDevice : public Device {
 public:
  // `width` x `height`: the drawable's size in pixels. `swap` shows the
  // finished frame (the window's buffer swap).
  GlDevice(int width, int height, std::function<void()> swap);
  ~GlDevice() override;

  void Clear(uint32_t color, float depth) override;
  void Present() override;
  int BackBufferWidth() const override { return width_; }
  int BackBufferHeight() const override { return height_; }
  Image ReadFrame() override;
  std::unique_ptr<StaticGeometry> CreateStaticGeometry(const GeometryBatch& batch) override;
  TextureRef CreateTexture(const std::vector<Image>& mipChain, const std::string& name) override;

  // Whether the device (and so its GL objects) still exists: textures and
  // kept geometry outliving it must not touch GL any more.
  using AliveFlag = std::shared_ptr<bool>;

 protected:
  void DoDraw(PrimitiveType type, int primitiveCount, const void* vertices) override;
  void DoDrawStatic(const StaticGeometry& geometry, const GeometryDraw& draw) override;

 private:
  // Per program: the state last sent to it.
  struct ProgramState {
    GlProgram program;
    uint64_t transforms = 0;
    uint64_t renderStates = 0;
  };
  ProgramState& Use(VertexFormat format);
  void ApplyState();
  void PointAttributes(GLuint buffer, size_t baseOffset, VertexFormat format);

  int width_, height_;
  std::function<void()> swap_;
  AliveFlag alive_;
  ProgramState textured_, colored_;
  GLuint usedProgram_ = 0;
  GLuint vertexArray_ = 0;
  GLuint whiteTexture_ = 0;
  std::unique_ptr<GlStreamBuffer> stream_;

  // What the GL state currently holds, to skip needless calls.
  bool depthTest_ = true;
  GLuint boundTexture_ = ~0u;
  GLuint pointedBuffer_ = 0;
  size_t pointedOffset_ = 0;
  int pointedFormat_ = -1;
  bool presentedSinceClear_ = false;
};
