/*
 * Turns the game's Device calls into GL 3.3 core calls. Draws from memory are copied into a
 * staging area and queued, and Flush appends them to the stream buffer at once. It then sends each
 * run of equal format, texture and mode as one draw, after the deferred clear and any changed
 * transforms or render states. A clear waits in clearPending_ until something needs the picture,
 * so a restored backdrop can cancel it. Shadow fields mirror GL state so repeated bindings and
 * uploads are skipped.
 */
#include "platform/sdl/gl_device.h"

#include "platform/sdl/gl_resources.h"

#include <cstring>
#include <functional>
#include <stdexcept>

namespace {

GLenum ModeOf(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::TriangleList: return GL_TRIANGLES;
    case PrimitiveType::TriangleStrip: return GL_TRIANGLE_STRIP;
    case PrimitiveType::LineList: return GL_LINES;
    case PrimitiveType::LineStrip: return GL_LINE_STRIP;
  }
  return GL_TRIANGLES;
}

// Render states hold floats as their 32-bit patterns; memcpy reinterprets the bits without a
// numeric conversion.
float FloatOfBits(int32_t bits) {
  float f;
  std::memcpy(&f, &bits, sizeof f);
  return f;
}

// Whether the window's depth buffer is as fine as the own picture's (24 bits
// at least), so that a frame drawn into it shows what the own picture would.
bool WindowDepthIsFine() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  GLint type = GL_NONE, bits = 0;
  glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE,
                                        &type);
  // The size is asked only when a depth attachment exists; with none, bits stays 0 and the result
  // is false.
  if (type != GL_NONE)
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE,
                                          &bits);
  // Drains any error the queries raised so that a later glGetError does not report it.
  while (glGetError() != GL_NO_ERROR) {
  }
  return type != GL_NONE && bits >= 24;
}

}  // namespace

GlDevice::GlDevice(int width, int height, std::function<void()> swap)
    : width_(width), height_(height), swap_(std::move(swap)), alive_(std::make_shared<bool>(true)) {
  textured_.program = BuildGlProgram(VertexFormat::Textured);
  colored_.program = BuildGlProgram(VertexFormat::Colored);
  // The sampler reads texture unit 0 for the device's whole life, so it is set once here; the
  // colored program has no sampler.
  glUseProgram(textured_.program.program);
  glUniform1i(textured_.program.sampler, 0);
  usedProgram_ = textured_.program.program;
  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  stream_ = std::make_unique<GlStreamBuffer>();

  // A 1x1 white texture stands in for a textured draw with no GL texture, so such draws come out
  // white, shaded only by fog.
  const uint32_t white = 0xFFFFFFFFu;
  glGenTextures(1, &whiteTexture_);
  glBindTexture(GL_TEXTURE_2D, whiteTexture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, &white);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);

  windowDepthFine_ = WindowDepthIsFine();
  MakeFrameTargets();
  glDisable(GL_CULL_FACE);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_DEPTH_TEST);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
}

void GlDevice::MakeFrameTargets() {
  frame_.reset();
  backdrop_.reset();
  intoWindow_ = false;
  try {
    frame_ = std::make_unique<GlFrameTarget>(width_, height_);
    backdrop_ = std::make_unique<GlFrameTarget>(width_, height_);
  } catch (const std::runtime_error&) {
    frame_.reset();  // draw into the window, keep no backdrops
    backdrop_.reset();
  }
  BindFrame();
  glViewport(0, 0, width_, height_);
}

void GlDevice::Resize(int width, int height) {
  if (width < 1 || height < 1 || (width == width_ && height == height_)) return;
  Flush();
  width_ = width;
  height_ = height;
  ForgetKeptBackdrop();
  MakeFrameTargets();
  boundTexture_ = ~0u;  // making the targets bound textures of their own
  // The new targets start with undefined content, so the last clear colour and depth are applied
  // again at the next flush or present.
  clearPending_ = true;
  presentedSinceClear_ = false;
}

GlDevice::~GlDevice() {
  // Queued texture references are dropped while alive_ still reads true; once it turns false,
  // surviving textures and geometry leave GL alone.
  queued_.clear();
  *alive_ = false;
  stream_.reset();
  backdrop_.reset();
  frame_.reset();
  glDeleteTextures(1, &whiteTexture_);
  glDeleteVertexArrays(1, &vertexArray_);
  glDeleteProgram(textured_.program.program);
  glDeleteProgram(colored_.program.program);
}

void GlDevice::DoClear(uint32_t color, float depth) {
  // Draws queued before the clear go out first; the clear itself is only recorded here and carried
  // out by ApplyClear.
  Flush();
  clearPending_ = true;
  clearColor_ = color;
  clearDepth_ = depth;
  presentedSinceClear_ = false;
}

void GlDevice::ApplyClear() {
  if (!clearPending_) return;
  clearPending_ = false;
  // Colour as 0xRRGGBB in the low bytes, top byte ignored: 0x00FF8000 gives red 1.0, green about
  // 0.5, blue 0.
  const uint32_t c = clearColor_;
  glClearColor((c >> 16 & 0xFF) / 255.0f, (c >> 8 & 0xFF) / 255.0f, (c & 0xFF) / 255.0f, 1.0f);
  glClearDepth(clearDepth_);
  // glClear leaves depth untouched while depth writes are masked, so the mask is opened first.
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlDevice::BindFrame() {
  glBindFramebuffer(GL_FRAMEBUFFER, IntoOwnPicture() ? frame_->Framebuffer() : 0);
}

void GlDevice::DrawFrameUnkept() {
  // The plain way draws every frame into the own picture, as before.
  if (!frame_ || !windowDepthFine_ || intoWindow_ || PlainRendering()) return;
  Flush();
  intoWindow_ = true;
  BindFrame();
}

void GlDevice::SaveBackdrop() {
  Flush();
  // A pending clear must reach the picture before it is copied, or the backdrop would hold the
  // previous frame's content.
  ApplyClear();
  frame_->CopyTo(*backdrop_);
  // The copy leaves no framebuffer bound, so the frame target is bound again; this needs both
  // targets to exist, as KeepsBackdrops reports.
  BindFrame();
}

void GlDevice::RestoreBackdrop() {
  Flush();
  clearPending_ = false;  // the backdrop covers the whole picture
  // Depth is copied too, so later draws test against the backdrop's depth.
  backdrop_->CopyTo(*frame_);
  BindFrame();
}

void GlDevice::Present() {
  EndBackdrop();
  Flush();
  ApplyClear();
  if (IntoOwnPicture()) frame_->CopyToWindow();
  swap_();
  // Each frame starts in the own picture again; a further DrawFrameUnkept call is needed to send
  // it to the window.
  intoWindow_ = false;
  BindFrame();
  presentedSinceClear_ = true;
}

Image GlDevice::ReadFrame() {
  // After the swap the back buffer's content is undefined and the front
  // buffer cannot be read on every system: refuse rather than save garbage.
  EndBackdrop();
  if (presentedSinceClear_)
    throw std::logic_error("the frame was presented already; read it before presenting");
  Flush();
  ApplyClear();
  glReadBuffer(IntoOwnPicture() ? GL_COLOR_ATTACHMENT0 : GL_BACK);
  Image raw(width_, height_);
  glReadPixels(0, 0, width_, height_, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, raw.pixels.data());
  Image frame(width_, height_);
  // GL rows run bottom to top: row y of the result takes raw row height-1-y, so with 480 rows, row
  // 0 takes raw row 479.
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) frame.At(x, y) = raw.At(x, height_ - 1 - y) | 0xFF000000u;
  return frame;
}

TextureRef GlDevice::CreateTexture(const std::vector<Image>& mipChain, const std::string& name,
                                   TextureUse use) {
  auto texture = std::make_shared<GlTexture>(name, mipChain, use, alive_);
  boundTexture_ = texture->Id();
  return texture;
}

std::unique_ptr<StaticGeometry> GlDevice::CreateStaticGeometry(const GeometryBatch& batch) {
  pointedFormat_ = -1;  // the array buffer binding changes
  return std::make_unique<GlGeometry>(Id(), batch, alive_);
}

void GlDevice::PointAttributes(GLuint buffer, size_t baseOffset, VertexFormat format) {
  if (pointedBuffer_ == buffer && pointedOffset_ == baseOffset &&
      pointedFormat_ == static_cast<int>(format))
    return;
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  const auto stride = static_cast<GLsizei>(StrideOf(format));
  const auto* base = reinterpret_cast<const char*>(baseOffset);
  glEnableVertexAttribArray(GlProgram::kPosition);
  glVertexAttribPointer(GlProgram::kPosition, 3, GL_FLOAT, GL_FALSE, stride, base);
  if (format == VertexFormat::Textured) {
    glEnableVertexAttribArray(GlProgram::kTexCoord);
    glVertexAttribPointer(GlProgram::kTexCoord, 2, GL_FLOAT, GL_FALSE, stride, base + 12);
    glDisableVertexAttribArray(GlProgram::kColor);
    glVertexAttrib4f(GlProgram::kColor, 1, 1, 1, 1);
  } else {
    glEnableVertexAttribArray(GlProgram::kColor);
    // GL_BGRA as the size reads four normalised bytes in BGRA order, so a 0xAARRGGBB word yields
    // red, green, blue, alpha.
    glVertexAttribPointer(GlProgram::kColor, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          base + 12);
    glDisableVertexAttribArray(GlProgram::kTexCoord);
    glVertexAttrib2f(GlProgram::kTexCoord, 0, 0);
  }
  pointedBuffer_ = buffer;
  pointedOffset_ = baseOffset;
  pointedFormat_ = static_cast<int>(format);
}

GlDevice::ProgramState& GlDevice::Use(VertexFormat format) {
  ProgramState& state = format == VertexFormat::Textured ? textured_ : colored_;
  if (usedProgram_ != state.program.program) {
    glUseProgram(state.program.program);
    usedProgram_ = state.program.program;
  }
  return state;
}

void GlDevice::ApplyState(VertexFormat format, const Texture* texture) {
  ProgramState& state = Use(format);
  const GlProgram& p = state.program;
  // Each program keeps the serial it last received, so a program that sat unused through a change
  // uploads the matrices once when next used.
  if (state.transforms != TransformSerial()) {
    Matrix4 worldView = GetTransform(TransformState::World) * GetTransform(TransformState::View);
    glUniformMatrix4fv(p.worldView, 1, GL_FALSE, &worldView.m[0][0]);
    glUniformMatrix4fv(p.projection, 1, GL_FALSE, &GetTransform(TransformState::Projection).m[0][0]);
    state.transforms = TransformSerial();
  }
  if (state.renderStates != RenderStateSerial()) {
    // Culling as the game's states name it: 2 drops the triangles that turn
    // clockwise on the screen, 3 those that turn counter-clockwise, 1 none
    // (GL's front faces are the counter-clockwise ones).
    const int32_t cull = PlainRendering() ? kCullNone : GetRenderState(RenderState::CullMode);
    // Compared with cull_, the GL state last set, not with the program's record, since both
    // programs share culling.
    if (cull != cull_) {
      if (cull == kCullClockwise || cull == kCullCounterClockwise) {
        glEnable(GL_CULL_FACE);
        glFrontFace(GL_CCW);
        glCullFace(cull == kCullClockwise ? GL_BACK : GL_FRONT);
      } else {
        glDisable(GL_CULL_FACE);
      }
      cull_ = cull;
    }
    bool depthTest = GetRenderState(RenderState::ZEnable) != 0;
    if (depthTest != depthTest_) {
      if (depthTest) glEnable(GL_DEPTH_TEST);
      else glDisable(GL_DEPTH_TEST);
      depthTest_ = depthTest;
    }
    // Fog factor f = (end - depth) / (end - start) = a + b * depth; without
    // fog f stays 1.
    float a = 1, b = 0;
    if (GetRenderState(RenderState::FogEnable) != 0 &&
        GetRenderState(RenderState::FogVertexMode) == kFogModeLinear) {
      float start = FloatOfBits(GetRenderState(RenderState::FogStart));
      float end = FloatOfBits(GetRenderState(RenderState::FogEnd));
      float span = end - start;
      if (span <= 0) span = 1e-6f;  // all fog from `end` on
      // Example: start 10 and end 110 give span 100, a 1.1 and b -0.01, so f is 1 at eye depth 10,
      // 0.5 at 60 and 0 at 110.
      a = end / span;
      b = -1 / span;
    }
    glUniform2f(p.fog, a, b);
    uint32_t c = static_cast<uint32_t>(GetRenderState(RenderState::FogColor));
    glUniform3f(p.fogColor, (c >> 16 & 0xFF) / 255.0f, (c >> 8 & 0xFF) / 255.0f, (c & 0xFF) / 255.0f);
    state.renderStates = RenderStateSerial();
  }
  if (format == VertexFormat::Textured) {
    const auto* glTexture = dynamic_cast<const GlTexture*>(texture);
    // A missing texture, or one that is not a GlTexture, binds the white texture.
    GLuint id = glTexture ? glTexture->Id() : whiteTexture_;
    if (id != boundTexture_) {
      glBindTexture(GL_TEXTURE_2D, id);
      boundTexture_ = id;
    }
  }
}

void GlDevice::DoDraw(PrimitiveType type, int primitiveCount, const void* vertices) {
  const VertexFormat format = GetVertexFormat();
  const size_t stride = static_cast<size_t>(StrideOf(format));
  const int count = VertexCountOf(type, primitiveCount);
  // The end of the staging bytes rounds up to a whole vertex: 50 bytes at stride 16 start the copy
  // at byte 64.
  const size_t offset = (staging_.size() + stride - 1) / stride * stride;
  staging_.resize(offset + stride * count);
  std::memcpy(staging_.data() + offset, vertices, stride * count);
  queued_.push_back({format, format == VertexFormat::Textured ? GetTexture() : nullptr, ModeOf(type),
                     offset, count});
}

void GlDevice::Flush() {
  if (queued_.empty()) return;
  ApplyClear();
  // Both strides (20 and 16) divide 80: the staging area keeps its alignment.
  constexpr size_t kCommonStride = 80;
  bool orphaned = false;
  // Append's result counts 80-byte units: a result of 3 gives base 240, and a draw at staging
  // offset 64 with stride 16 then starts at vertex (240+64)/16 = 19.
  const size_t base =
      static_cast<size_t>(stream_->Append(staging_.data(), staging_.size(), kCommonStride, orphaned)) *
      kCommonStride;
  for (size_t i = 0; i < queued_.size();) {
    const QueuedDraw& run = queued_[i];
    const size_t stride = static_cast<size_t>(StrideOf(run.format));
    firsts_.clear();
    counts_.clear();
    size_t j = i;
    // Consecutive draws with the same format, texture and mode join one run; any different draw in
    // between splits them.
    for (; j < queued_.size() && queued_[j].format == run.format &&
           queued_[j].texture == run.texture && queued_[j].mode == run.mode;
         ++j) {
      firsts_.push_back(static_cast<GLint>((base + queued_[j].offset) / stride));
      counts_.push_back(queued_[j].count);
    }
    ApplyState(run.format, run.texture.get());
    PointAttributes(stream_->Name(), 0, run.format);
    if (firsts_.size() == 1)
      glDrawArrays(run.mode, firsts_[0], counts_[0]);
    else
      glMultiDrawArrays(run.mode, firsts_.data(), counts_.data(), static_cast<GLsizei>(firsts_.size()));
    i = j;
  }
  queued_.clear();
  staging_.clear();
}

void GlDevice::DoDrawStatic(const StaticGeometry& geometry, const GeometryDraw& draw) {
  const auto& g = static_cast<const GlGeometry&>(geometry);
  const TriangleRun* run = g.RunOf(static_cast<size_t>(&draw - geometry.Draws().data()));
  // A run is drawn whole at its first draw; its later draws add nothing.
  if (run && &draw != &geometry.Draws()[static_cast<size_t>(run->firstDraw)]) return;
  Flush();
  ApplyClear();
  ApplyState(draw.format, GetTexture().get());
  PointAttributes(g.Buffer(), g.OffsetOf(draw.format), draw.format);
  if (!run) {
    glDrawArrays(ModeOf(draw.type), draw.firstVertex, VertexCountOf(draw.type, draw.primitiveCount));
    return;
  }
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.IndexBuffer());
  // The index offset is in bytes: a run starting at index 300 begins 1200 bytes into the index
  // buffer.
  glDrawElements(GL_TRIANGLES, run->indexCount, GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(run->firstIndex * sizeof(uint32_t)));
}
