#pragma once
// One growing vertex buffer that vertices drawn straight from memory are
// appended to. Each draw writes behind the previous one without waiting for
// the GPU; when the buffer is full its storage is orphaned and writing starts
// again at the front (grown when a single draw needs more room).

#include <cstddef>

#include "platform/sdl/gl_api.h"

class GlStreamBuffer {
 public:
  GlStreamBuffer();
  ~GlStreamBuffer();
  GlStreamBuffer(const GlStreamBuffer&) = delete;
  GlStreamBuffer& operator=(const GlStreamBuffer&) = delete;

  GLuint Name() const { return buffer_; }
  // Copies `bytes` bytes into the buffer at a multiple of `stride` and
  // returns that offset divided by `stride` (the first vertex to draw).
  // `orphaned` is set when the storage was replaced.
  GLint Append(const void* data, size_t bytes, size_t stride, bool& orphaned);
  size_t Capacity() const { return capacity_; }

 private:
  GLuint buffer_ = 0;
  size_t capacity_;
  size_t used_ = 0;
};
