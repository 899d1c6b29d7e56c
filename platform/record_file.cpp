// Record files on POSIX descriptors: pread and pwrite at record offsets.
#include "platform/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <bit>
#include <cstring>

#include "platform/record_file_name.h"

namespace zv {

RecordFile::~RecordFile() { Close(); }

RecordFile::RecordFile(RecordFile&& other) noexcept { *this = std::move(other); }

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
  if (this != &other) {
    // The descriptor held here is closed before the other's is taken; the other is left with -1 so
    // its destructor does not close the descriptor taken over.
    Close();
    fd_ = other.fd_;
    recordLength_ = other.recordLength_;
    position_ = other.position_;
    name_ = std::move(other.name_);
    error_ = std::move(other.error_);
    other.fd_ = -1;
  }
  return *this;
}

bool RecordFile::Open(const std::string& name, int recordLength, FileCreation creation) {
  Close();
  name_ = name;
  error_.clear();
  // Lengths below 1 become 1, so Length and PutBytes never divide by zero; the record position
  // starts at 1.
  recordLength_ = recordLength < 1 ? 1 : recordLength;
  position_ = 1;
  const std::string path = ResolveFileName(name);
  // With CreateMissing a missing file is created with mode 0644; otherwise opening a missing file
  // fails.
  const int create = creation == FileCreation::CreateMissing ? O_CREAT : 0;
  fd_ = open(path.c_str(), O_RDWR | create | O_CLOEXEC, 0644);
  int reason = errno;
  // When writing is refused, the file is opened again for reading only. If that attempt fails with
  // ENOENT, the message keeps the first reason, for example why the file could not be created.
  if (fd_ < 0 && (reason == EACCES || reason == EROFS)) {
    // A file we may only read is opened for reading; a missing one that
    // could not be made keeps the reason it could not.
    fd_ = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0 && errno != ENOENT) reason = errno;
  }
  if (fd_ < 0) {
    error_ = "cannot open file \"" + name + "\": " + std::strerror(reason);
    return false;
  }
  return true;
}

void RecordFile::Close() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}

int32_t RecordFile::Length() const {
  if (fd_ < 0) return 0;
  struct stat info;
  if (fstat(fd_, &info) != 0) return 0;
  // Counts whole records only: a 10-byte file with 4-byte records has length 2. The result is 0
  // when no file is open or fstat fails.
  return static_cast<int32_t>(info.st_size / recordLength_);
}

void RecordFile::ReadAt(int64_t offset, void* bytes, std::size_t count) const {
  auto* out = static_cast<char*>(bytes);
  // The buffer is zeroed first, so bytes past the end of the file, or left unread after an error,
  // read as 0.
  std::memset(out, 0, count);
  if (fd_ < 0) return;
  std::size_t done = 0;
  while (done < count) {
    const ssize_t n = pread(fd_, out + done, count - done, offset + done);
    // An interrupted call is retried; end of file (0) or any other error ends the loop, keeping
    // what was read so far.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
}

void RecordFile::WriteAt(int64_t offset, const void* bytes, std::size_t count) {
  if (fd_ < 0) return;
  const auto* in = static_cast<const char*>(bytes);
  std::size_t done = 0;
  while (done < count) {
    const ssize_t n = pwrite(fd_, in + done, count - done, offset + done);
    if (n < 0 && errno == EINTR) continue;
    // Any error other than EINTR ends the loop with no report, and the remaining bytes are not
    // written.
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
}

uint8_t RecordFile::GetByte() { return GetByteAt(position_); }

uint8_t RecordFile::GetByteAt(int32_t position) {
  // Positions count from 1, and lower values are taken as 1; afterwards the position points at the
  // next record.
  if (position < 1) position = 1;
  uint8_t value = 0;
  ReadAt(Offset(position), &value, 1);
  position_ = position + 1;
  return value;
}

void RecordFile::PutByteAt(int32_t position, uint8_t value) {
  if (position < 1) position = 1;
  WriteAt(Offset(position), &value, 1);
  position_ = position + 1;
}

void RecordFile::PutBytes(const char* bytes, std::size_t count) {
  WriteAt(Offset(position_), bytes, count);
  // The position moves by whole records written: 10 bytes with 4-byte records move it by 2, and
  // the partial last record is not counted.
  position_ += static_cast<int32_t>(count / recordLength_);
}

float RecordFile::GetSingle(int32_t record) {
  if (record < 1) record = 1;
  unsigned char raw[4];
  ReadAt(Offset(record), raw, 4);
  position_ = record + 1;
  // The four bytes are the float's in-memory layout, so the file format matches only little-endian
  // machines; the assertion stops a build anywhere else.
  static_assert(std::endian::native == std::endian::little, "signal records are little-endian floats");
  float value;
  std::memcpy(&value, raw, 4);
  return value;
}

void RecordFile::PutSingle(int32_t record, float value) {
  if (record < 1) record = 1;
  unsigned char raw[4];
  std::memcpy(raw, &value, 4);
  WriteAt(Offset(record), raw, 4);
  position_ = record + 1;
}

}  // namespace zv
