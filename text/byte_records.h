// A file of one-byte records addressed by 1-based position: the view of a
// file the line reader and the text writers work on. The record files of
// the platform layer implement it; tests may use an in-memory version.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zv {

class ByteRecords {
public:
  virtual ~ByteRecords() = default;

  // 1-based number of the next record read or written.
  virtual int32_t Position() const = 0;
  virtual void Seek(int32_t position) = 0;

  // Number of records (bytes) in the file.
  virtual int32_t Length() const = 0;

  // Reads the record at Position() and moves on by one; 0 beyond the end.
  virtual uint8_t GetByte() = 0;

  // Writes bytes from Position() on and leaves the position after them.
  virtual void PutBytes(const char* bytes, std::size_t count) = 0;
};

}  // namespace zv
