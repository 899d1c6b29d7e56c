#pragma once
// The graphics device everything in the game draws through: one per program,
// holding the transforms, the render states, the bound texture and the vertex
// format, and drawing triangle and line primitives straight from memory. The
// SDL/OpenGL device implements it for the screen; the null device accepts
// everything without a window so the game logic can be tested headless.
//
// The model is the fixed pipeline the game was designed for: no lighting,
// no culling unless asked for, depth test on, one texture stage that modulates plain white,
// linear vertex fog by eye-space depth, left-handed transforms (see matrix.h).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include <utility>

#include "platform/backdrop_recording.h"
#include "platform/image.h"
#include "platform/matrix.h"
#include "platform/texture.h"
#include "platform/vertex.h"

enum class TransformState { World, View, Projection };

// Render states with the codes the game's fog and device set-up use.
enum class RenderState : int32_t {
  ZEnable = 7,          // 1 depth test on
  FillMode = 8,         // 3 solid
  CullMode = 22,        // 1 none, 2 clockwise, 3 counter-clockwise
  FogEnable = 28,       // 0 / 1
  FogColor = 34,        // 0x00RRGGBB
  FogTableMode = 35,    // 0 none (vertex fog)
  FogStart = 36,        // float bits
  FogEnd = 37,          // float bits
  FogDensity = 38,      // float bits (no effect with linear fog)
  RangeFogEnable = 48,  // 0
  Lighting = 137,       // 0
  FogVertexMode = 140,  // 3 linear
};
constexpr int32_t kFogModeLinear = 3;
// CullMode values: which triangles are not drawn, by the way their
// vertices turn on the screen (y down).
constexpr int32_t kCullNone = 1;
constexpr int32_t kCullClockwise = 2;
constexpr int32_t kCullCounterClockwise = 3;

// One draw of vertices kept on the device (see StaticGeometry).
struct GeometryDraw {
  VertexFormat format = VertexFormat::Textured;
  PrimitiveType type = PrimitiveType::TriangleList;
  int primitiveCount = 0;
  int firstVertex = 0;           // into `textured` or `colored` by format
  bool setsTexture = false;      // binds `texture` before drawing
  TextureRef texture;
};

// Vertices and the draws over them, handed to the device once and then
// drawn any number of times without sending the vertices again.
struct GeometryBatch {
  std::vector<TexturedVertex> textured;
  std::vector<ColoredVertex> colored;
  std::vector<GeometryDraw> draws;
};

class Device;

// Geometry uploaded to one device. Draw it with Device::DrawStaticGeometry
// on the device that made it.
class StaticGeometry {
 public:
  virtual ~StaticGeometry() = default;
  const std::vector<GeometryDraw>& Draws() const { return draws_; }
  uint64_t DeviceId() const { return deviceId_; }

 protected:
  StaticGeometry(uint64_t deviceId, std::vector<GeometryDraw> draws)
      : draws_(std::move(draws)), deviceId_(deviceId) {}

 private:
  std::vector<GeometryDraw> draws_;
  uint64_t deviceId_;
};

class Device {
 public:
  Device();
  virtual ~Device() = default;
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  // A number no other device of this run shares (for caches made on it).
  uint64_t Id() const { return id_; }

  // --- frame ---
  // Clears colour (0xAARRGGBB) and depth.
  void Clear(uint32_t color, float depth);
  virtual void BeginScene() {}
  virtual void EndScene() {}
  // Shows the finished frame.
  virtual void Present() = 0;
  // Size of the picture drawn into, in pixels.
  virtual int BackBufferWidth() const = 0;
  virtual int BackBufferHeight() const = 0;
  // The picture drawn since the last Clear, rows from the top (0xFFRRGGBB
  // pixels). Read it before Present: the window system keeps no presented
  // frame to read back, and a screen device throws std::logic_error then.
  virtual Image ReadFrame() = 0;

  // --- backdrop ---
  // What a frame draws between BeginBackdrop (called right after Clear) and
  // EndBackdrop is its backdrop. When a frame draws its backdrop exactly as
  // the frame before did (the same calls with the same states, textures,
  // kept geometry and vertices), a device that keeps backdrops puts back the
  // picture it kept instead of drawing them again; it keeps the picture once
  // the same backdrop has come twice in a row, so a backdrop that changes
  // every frame costs nothing extra, and at once for a backdrop that changed
  // under a still camera, up to kKeptChangesInARow changes in a row (the
  // start or end of a scene). Calls between the two are only recorded
  // and carried out at EndBackdrop; the state getters answer as usual.
  // BeginBackdrop after anything was drawn since the last Clear does nothing.
  void BeginBackdrop();
  void EndBackdrop();
  static constexpr int kKeptChangesInARow = 8;
  // Backdrops put back instead of drawn since the device was made.
  int BackdropsRestored() const { return backdropsRestored_; }
  // Backdrops drawn and then copied away to be put back later.
  int BackdropsKept() const { return backdropsKept_; }

  // --- state ---
  void SetTransform(TransformState which, const Matrix4& matrix);
  const Matrix4& GetTransform(TransformState which) const;
  void SetRenderState(RenderState state, int32_t value);
  int32_t GetRenderState(RenderState state) const;
  // Texture stage 0; an empty reference unbinds it.
  void SetTexture(const TextureRef& texture);
  const TextureRef& GetTexture() const { return texture_; }
  void SetVertexFormat(VertexFormat format);
  VertexFormat GetVertexFormat() const { return format_; }

  // --- drawing ---
  // Draws `primitiveCount` primitives from `vertices` in the current vertex
  // format; `stride` must be that format's size (20 textured, 16 coloured).
  // Throws std::invalid_argument on a mismatch or a negative count.
  void DrawPrimitiveUP(PrimitiveType type, int primitiveCount, const void* vertices, int stride);

  // Keeps a batch on the device; drawing it replays its draws in order,
  // leaving the vertex format and texture as the last draw set them.
  virtual std::unique_ptr<StaticGeometry> CreateStaticGeometry(const GeometryBatch& batch) = 0;
  void DrawStaticGeometry(const std::shared_ptr<const StaticGeometry>& geometry);

  // --- resources ---
  // A texture from a complete mip chain (level 0 first).
  virtual TextureRef CreateTexture(const std::vector<Image>& mipChain, const std::string& name,
                                   TextureUse use = TextureUse::AnySize) = 0;

 protected:
  virtual void DoClear(uint32_t color, float depth) = 0;
  // Backdrops: a device that can keep a picture of the frame says so, and
  // copies the frame drawn so far (colour and depth) away and back; its
  // Present and ReadFrame call EndBackdrop first, for a backdrop left open.
  virtual bool KeepsBackdrops() const { return false; }
  virtual void SaveBackdrop() {}
  virtual void RestoreBackdrop() {}
  // Told before a backdrop is drawn that will not be kept: nothing of this
  // frame is copied away, so the device may draw it wherever presenting it
  // costs least (straight into the window).
  virtual void DrawFrameUnkept() {}
  // The kept picture no longer fits (the picture changed its size): the next
  // backdrop is drawn.
  void ForgetKeptBackdrop();
  // Hooks of the concrete device, called with the state already set.
  virtual void DoDraw(PrimitiveType type, int primitiveCount, const void* vertices) = 0;
  virtual void DoDrawStatic(const StaticGeometry& geometry, const GeometryDraw& draw) = 0;
  // Told of every SetVertexFormat call (also when the format stays).
  virtual void OnSetVertexFormat(VertexFormat) {}
  // Told just before a transform or a render state changes (a device that
  // queues draws sends them off here, while they still see the old state).
  virtual void BeforeStateChange() {}
  // Grow whenever a transform or a render state is set, so a device can tell
  // cheaply whether it must send them again.
  uint64_t TransformSerial() const { return transformSerial_; }
  uint64_t RenderStateSerial() const { return renderStateSerial_; }

 private:
  void StartRecording();

  uint64_t id_;
  Matrix4 transforms_[3];
  std::vector<std::pair<RenderState, int32_t>> renderStates_;
  TextureRef texture_;
  VertexFormat format_ = VertexFormat::Textured;
  uint64_t transformSerial_ = 1;
  uint64_t renderStateSerial_ = 1;

  uint32_t clearColor_ = 0;
  float clearDepth_ = 1;
  bool drawnSinceClear_ = true;
  bool recording_ = false;
  BackdropRecording recorded_;  // this frame's backdrop, while recording
  BackdropRecording last_;      // the last frame's
  bool lastKept_ = false;       // the device holds the picture of `last_`
  // The camera (view and projection) of this frame's backdrop and of the
  // last one's, and how many backdrops in a row differed from the one before.
  std::pair<Matrix4, Matrix4> backdropCamera_, lastBackdropCamera_;
  int changesInARow_ = 0;
  int backdropsRestored_ = 0;
  int backdropsKept_ = 0;
};

// The process-wide device. A null device until SetDevice installs another;
// SetDevice(nullptr) returns to the null device. The caller keeps ownership.
Device& TheDevice();
void SetDevice(Device* device);
