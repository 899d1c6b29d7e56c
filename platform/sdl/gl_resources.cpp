/*
 * Makes the GL objects behind the device's textures and kept geometry. Each constructor uploads
 * its data at once and leaves its objects bound. Each destructor reads the shared alive flag and
 * calls GL only while it is still true. PlainRendering reads the environment once and decides both
 * the filtering and whether draws are merged into runs.
 */
#include "platform/sdl/gl_resources.h"

#include <cstdlib>
#include <stdexcept>

namespace {

// Throws std::invalid_argument naming the texture when the chain is empty; otherwise returns the
// first, largest picture.
const Image& TopLevel(const std::vector<Image>& mipChain, const std::string& name) {
  if (mipChain.empty()) throw std::invalid_argument(name + ": texture without pictures");
  return mipChain.front();
}

}  // namespace

bool PlainRendering() {
  // The static local is set on the first call only, so later changes to the environment are never
  // seen.
  static const bool plain = std::getenv("ZORVANE_PLAIN_RENDERING") != nullptr;
  return plain;
}

GlTexture::GlTexture(const std::string& name, const std::vector<Image>& mipChain, TextureUse use,
                     AliveFlag alive)
    : Texture(name, TopLevel(mipChain, name).width, mipChain.front().height),
      alive_(std::move(alive)) {
  // An always enlarged texture uploads level 0 only (unless plain): a chain of 8 pictures gives
  // levels = 1 and a maximum level of 0.
  const size_t levels =
      use == TextureUse::AlwaysEnlarged && !PlainRendering() ? 1 : mipChain.size();
  glGenTextures(1, &id_);
  glBindTexture(GL_TEXTURE_2D, id_);
  for (size_t level = 0; level < levels; ++level) {
    const Image& img = mipChain[level];
    // Each level is uploaded at its own size into RGBA8 storage, with the pixels read in BGRA
    // order from 32-bit words.
    glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), GL_RGBA8, img.width, img.height, 0,
                 GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, img.pixels.data());
  }
  // The maximum level matches the levels actually uploaded, so sampling never reaches a level that
  // has no picture.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(levels - 1));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  // Drawn smaller than its pixels, a texture is sampled from the one level
  // nearest the pixel's size rather than blended from two: the pictures stay
  // the same to the eye, and a software rasteriser filters once a pixel
  // instead of twice (the walls and figures of a turning frame). Plain
  // rendering keeps the blend as the reference.
  const GLint minify = levels == 1        ? GL_LINEAR
                       : PlainRendering() ? GL_LINEAR_MIPMAP_LINEAR
                                          : GL_LINEAR_MIPMAP_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

GlTexture::~GlTexture() {
  if (*alive_) glDeleteTextures(1, &id_);
}

GlGeometry::GlGeometry(uint64_t deviceId, const GeometryBatch& batch, AliveFlag alive)
    : StaticGeometry(deviceId, batch.draws),
      runs_(MergeTriangleRuns(batch.draws, !PlainRendering())),
      alive_(std::move(alive)) {
  const size_t texturedBytes = batch.textured.size() * sizeof(TexturedVertex);
  // The coloured vertices start at the next multiple of 16: 100 textured bytes put them at offset
  // 112, and 0 bytes at offset 0.
  coloredOffset_ = (texturedBytes + 15) / 16 * 16;
  const size_t total = coloredOffset_ + batch.colored.size() * sizeof(ColoredVertex);
  glGenBuffers(1, &buffer_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  // With no vertices at all, 16 bytes are still allocated so the buffer has storage.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(total ? total : 16), nullptr,
               GL_STATIC_DRAW);
  if (texturedBytes)
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(texturedBytes),
                    batch.textured.data());
  if (!batch.colored.empty())
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(coloredOffset_),
                    static_cast<GLsizeiptr>(batch.colored.size() * sizeof(ColoredVertex)),
                    batch.colored.data());
  // Without indices no element buffer is made and indexBuffer_ stays 0, which the destructor
  // checks before deleting.
  if (!runs_.indices.empty()) {
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(runs_.indices.size() * sizeof(uint32_t)),
                 runs_.indices.data(), GL_STATIC_DRAW);
    // The CPU copy of the indices is dropped; RunOf reads only the runs and runOfDraw.
    runs_.indices = {};  // on the GPU now
  }
}

GlGeometry::~GlGeometry() {
  // Once the device has cleared the flag, no GL call is made and the buffers are not deleted.
  if (!*alive_) return;
  glDeleteBuffers(1, &buffer_);
  if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
}
