#pragma once
// The device on an OpenGL 3.3 core context: the game's fixed pipeline
// emulated by a shader pair per vertex format, and kept geometry in buffers
// of its own. A frame whose backdrop may be kept or is put back is drawn into
// a picture of the device's own and copied to the window when presented, so
// that the backdrop is copied away and back by plain memory copies; a frame
// whose backdrop is not kept (a camera turning) is drawn straight into the
// window, sparing the copy, which a software renderer draws as a textured
// square over the whole window. Vertices drawn from memory are queued and sent off together
// through one growing stream buffer (at the frame's end, before a read-back,
// or when a transform or render state changes); runs of queued draws with
// the same format, texture and primitive type go out as one multi-draw, so
// a figure of many small strips costs a few calls instead of dozens. The
// context must be current on this thread for the device's whole life.

#include <functional>
#include <memory>
#include <vector>

#include "platform/device.h"
#include "platform/sdl/gl_frame_target.h"
#include "platform/sdl/gl_program.h"
#include "platform/sdl/gl_stream_buffer.h"

class GlDevice : public Device {
 public:
  // `width` x `height`: the drawable's size in pixels. `swap` shows the
  // finished frame (the window's buffer swap).
  GlDevice(int width, int height, std::function<void()> swap);
  ~GlDevice() override;

  // The drawable changed its size (a window resized): the pictures drawn
  // into are made anew at that size, the kept backdrop is dropped.
  void Resize(int width, int height);

  void EndScene() override { Flush(); }
  void Present() override;
  int BackBufferWidth() const override { return width_; }
  int BackBufferHeight() const override { return height_; }
  Image ReadFrame() override;
  std::unique_ptr<StaticGeometry> CreateStaticGeometry(const GeometryBatch& batch) override;
  TextureRef CreateTexture(const std::vector<Image>& mipChain, const std::string& name,
                           TextureUse use = TextureUse::AnySize) override;

 protected:
  void DoClear(uint32_t color, float depth) override;
  bool KeepsBackdrops() const override { return backdrop_ != nullptr; }
  void SaveBackdrop() override;
  void RestoreBackdrop() override;
  void DrawFrameUnkept() override;
  void DoDraw(PrimitiveType type, int primitiveCount, const void* vertices) override;
  void DoDrawStatic(const StaticGeometry& geometry, const GeometryDraw& draw) override;
  void BeforeStateChange() override { Flush(); }

 private:
  // Per program: the state last sent to it.
  struct ProgramState {
    GlProgram program;
    uint64_t transforms = 0;
    uint64_t renderStates = 0;
  };
  ProgramState& Use(VertexFormat format);
  void ApplyState(VertexFormat format, const Texture* texture);

  // A draw waiting in the staging bytes.
  struct QueuedDraw {
    VertexFormat format;
    TextureRef texture;  // held until sent
    GLenum mode;
    size_t offset;       // bytes into the staging area, a multiple of the stride
    GLsizei count;
  };
  void Flush();
  // Carries out the clear asked for last, if not done yet: a frame whose
  // backdrop is put back needs none.
  void ApplyClear();
  // Binds what this frame is drawn into: the window or the own picture.
  void BindFrame();
  bool IntoOwnPicture() const { return frame_ && !intoWindow_; }
  void PointAttributes(GLuint buffer, size_t baseOffset, VertexFormat format);
  // The picture drawn into and the kept backdrop at the current size.
  void MakeFrameTargets();

  int width_, height_;
  std::function<void()> swap_;
  // Whether the device (and so its GL objects) still exists: textures and
  // kept geometry outliving it must not touch GL any more.
  std::shared_ptr<bool> alive_;
  ProgramState textured_, colored_;
  GLuint usedProgram_ = 0;
  GLuint vertexArray_ = 0;
  GLuint whiteTexture_ = 0;
  std::unique_ptr<GlStreamBuffer> stream_;
  // The picture drawn into and the kept backdrop; both empty when the driver
  // cannot draw into textures, and then the device draws into the window.
  std::unique_ptr<GlFrameTarget> frame_, backdrop_;
  // Whether the window has a depth buffer fine enough to draw frames into,
  // and whether this frame goes there instead of into the own picture.
  bool windowDepthFine_ = false;
  bool intoWindow_ = false;
  bool clearPending_ = false;
  uint32_t clearColor_ = 0;
  float clearDepth_ = 1;
  std::vector<uint8_t> staging_;
  std::vector<QueuedDraw> queued_;
  std::vector<GLint> firsts_;
  std::vector<GLsizei> counts_;

  // What the GL state currently holds, to skip needless calls.
  bool depthTest_ = true;
  int32_t cull_ = kCullNone;
  GLuint boundTexture_ = ~0u;
  GLuint pointedBuffer_ = 0;
  size_t pointedOffset_ = 0;
  int pointedFormat_ = -1;
  bool presentedSinceClear_ = false;
};
