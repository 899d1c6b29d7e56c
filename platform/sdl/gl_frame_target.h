#pragma once
// GlFrameTarget: a picture of the window's size that the device draws into
// instead of the window's own buffer: a colour and a depth texture behind
// one framebuffer object. The device draws a frame whose backdrop may be
// kept or put back into one and copies its colour to the window to present
// it; a second one keeps the backdrop.
// Copies between two targets are plain memory copies for the driver (same
// size, same formats, no flip), unlike copies to and from the window's
// buffer, which a software renderer draws as a textured square.

#include "platform/sdl/gl_api.h"

class GlFrameTarget {
 public:
  // Throws std::runtime_error when the driver cannot draw into it.
  GlFrameTarget(int width, int height);
  ~GlFrameTarget();
  GlFrameTarget(const GlFrameTarget&) = delete;
  GlFrameTarget& operator=(const GlFrameTarget&) = delete;

  GLuint Framebuffer() const { return framebuffer_; }
  // Colour and depth into `to` (of the same size); leaves no framebuffer
  // bound.
  void CopyTo(const GlFrameTarget& to) const;
  // Colour into the window's back buffer; leaves no framebuffer bound.
  void CopyToWindow() const;

 private:
  void Release();

  int width_, height_;
  GLuint colour_ = 0, depth_ = 0, framebuffer_ = 0;
};
