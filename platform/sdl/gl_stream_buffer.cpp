#include "platform/sdl/gl_stream_buffer.h"

#include <cstring>

namespace {
// Room for the most vertices one frame streams (every figure drawn from
// memory, about 1.3 MB), so that no frame orphans the storage while a software
// renderer still holds the old one for the frame it bins: a larger buffer is
// memory held all game long for nothing.
constexpr size_t kStartCapacity = 2 << 20;
}

GlStreamBuffer::GlStreamBuffer() : capacity_(kStartCapacity) {
  glGenBuffers(1, &buffer_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
}

GlStreamBuffer::~GlStreamBuffer() { glDeleteBuffers(1, &buffer_); }

GLint GlStreamBuffer::Append(const void* data, size_t bytes, size_t stride, bool& orphaned) {
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  size_t offset = (used_ + stride - 1) / stride * stride;
  orphaned = false;
  if (offset + bytes > capacity_) {
    while (bytes > capacity_) capacity_ *= 2;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
    offset = 0;
    orphaned = true;
  }
  void* target = glMapBufferRange(GL_ARRAY_BUFFER, static_cast<GLintptr>(offset),
                                  static_cast<GLsizeiptr>(bytes),
                                  GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_RANGE_BIT |
                                      GL_MAP_UNSYNCHRONIZED_BIT);
  if (target) {
    std::memcpy(target, data, bytes);
    glUnmapBuffer(GL_ARRAY_BUFFER);
  } else {
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(offset),
                    static_cast<GLsizeiptr>(bytes), data);
  }
  used_ = offset + bytes;
  return static_cast<GLint>(offset / stride);
}
