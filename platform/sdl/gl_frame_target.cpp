/*
 * Allocates a colour texture and a depth texture of one size behind a framebuffer object, and
 * moves pictures between such targets or to the window by unscaled framebuffer blits that leave
 * the default framebuffer bound.
 */
#include "platform/sdl/gl_frame_target.h"

#include <stdexcept>
#include <string>

namespace {

// Allocates storage only, with no pixels; nearest filtering and a single level keep the texture
// complete without mipmaps.
GLuint MakeTexture(int width, int height, GLenum internal, GLenum format, GLenum type) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glTexImage2D(GL_TEXTURE_2D, 0, internal, width, height, 0, format, type, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  return id;
}

void Blit(GLuint from, GLuint to, int width, int height, GLbitfield what) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, what, GL_NEAREST);
  // Binding GL_FRAMEBUFFER to 0 resets both the read and the draw binding, so callers must bind
  // their target again.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace

GlFrameTarget::GlFrameTarget(int width, int height) : width_(width), height_(height) {
  // Colour given as BGRA bytes: the driver picks the layout the window uses.
  colour_ = MakeTexture(width, height, GL_RGBA8, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV);
  // 32-bit depth where the driver has it (as the window's buffer has under
  // Mesa), else 24-bit.
  depth_ = MakeTexture(width, height, GL_DEPTH_COMPONENT32, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
  // A driver without 32-bit depth textures leaves the framebuffer incomplete; the target retries
  // with 24 bits before giving up.
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    glDeleteTextures(1, &depth_);
    depth_ = MakeTexture(width, height, GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
  }
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glBindTexture(GL_TEXTURE_2D, 0);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    // A throwing constructor runs no destructor, so the GL objects are freed here before the
    // throw.
    Release();
    throw std::runtime_error("cannot draw into a picture of " + std::to_string(width) + "x" +
                             std::to_string(height) + " (framebuffer status " +
                             std::to_string(status) + ")");
  }
}

GlFrameTarget::~GlFrameTarget() { Release(); }

void GlFrameTarget::Release() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &depth_);
  glDeleteTextures(1, &colour_);
  // Zeroed names make a second Release harmless, since GL ignores the name 0 in deletes.
  framebuffer_ = depth_ = colour_ = 0;
}

void GlFrameTarget::CopyTo(const GlFrameTarget& to) const {
  // Depth goes along so that draws after a restore test against the backdrop's depth.
  Blit(framebuffer_, to.framebuffer_, width_, height_, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlFrameTarget::CopyToWindow() const {
  Blit(framebuffer_, 0, width_, height_, GL_COLOR_BUFFER_BIT);
}
