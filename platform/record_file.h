// A file opened for record access: one-byte records for the text and
// exchange files, four-byte records (32-bit little-endian floats) for the
// signal file, addressed by 1-based position.
//
// The game and the engine programs poll the same bytes of shared files from
// separate processes, so every write goes to the file at once: there is no
// buffering in this process. Reading beyond the end yields zero bytes.
#pragma once

#include <cstdint>
#include <string>

#include "text/byte_records.h"

namespace zv {

enum class FileCreation { CreateMissing, MustExist };

class RecordFile final : public ByteRecords {
public:
  RecordFile() = default;
  ~RecordFile() override;
  RecordFile(RecordFile&& other) noexcept;
  RecordFile& operator=(RecordFile&& other) noexcept;
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  // Opens the file by its system name (relative to the current folder, "\"
  // as separator, letter case ignored), creating it empty when missing
  // unless creation is MustExist; the position becomes 1. A file that may
  // not be written is opened for reading. False with Error() on failure.
  bool Open(const std::string& name, int recordLength = 1,
            FileCreation creation = FileCreation::CreateMissing);
  void Close();
  bool IsOpen() const { return fd_ >= 0; }

  const std::string& Name() const { return name_; }
  int RecordLength() const { return recordLength_; }
  // Why the last Open failed, naming the file.
  const std::string& Error() const { return error_; }

  // ByteRecords: position and length count records.
  int32_t Position() const override { return position_; }
  void Seek(int32_t position) override { position_ = position < 1 ? 1 : position; }
  int32_t Length() const override;
  uint8_t GetByte() override;
  void PutBytes(const char* bytes, std::size_t count) override;

  // One-byte records at an explicit position; the position moves past it.
  uint8_t GetByteAt(int32_t position);
  void PutByteAt(int32_t position, uint8_t value);
  // Convenience for the status and command letters of the exchange files.
  char GetCharAt(int32_t position) { return static_cast<char>(GetByteAt(position)); }
  void PutCharAt(int32_t position, char c) { PutByteAt(position, static_cast<uint8_t>(c)); }

  // Four-byte float records (record length 4).
  float GetSingle(int32_t record);
  void PutSingle(int32_t record, float value);

private:
  // Byte offset of a record's first byte.
  int64_t Offset(int32_t record) const { return int64_t(record - 1) * recordLength_; }
  void ReadAt(int64_t offset, void* bytes, std::size_t count) const;
  void WriteAt(int64_t offset, const void* bytes, std::size_t count);

  int fd_ = -1;
  int recordLength_ = 1;
  int32_t position_ = 1;
  std::string name_;
  std::string error_;
};

}  // namespace zv
