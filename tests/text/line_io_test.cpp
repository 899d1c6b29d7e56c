// The line reader and the text writers, over an in-memory record file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/line_io.h"

namespace zv {
namespace {

// One-byte records held in a string.
class MemoryRecords : public ByteRecords {
public:
  explicit MemoryRecords(std::string bytes = "") : bytes_(std::move(bytes)) {}
  int32_t Position() const override { return position_; }
  void Seek(int32_t position) override { position_ = position; }
  int32_t Length() const override { return static_cast<int32_t>(bytes_.size()); }
  uint8_t GetByte() override {
    const int32_t at = position_++;
    return at <= Length() ? static_cast<uint8_t>(bytes_[at - 1]) : 0;
  }
  void PutBytes(const char* bytes, std::size_t count) override {
    ++writes;
    const std::size_t at = position_ - 1;
    if (bytes_.size() < at + count) bytes_.resize(at + count, '\0');
    bytes_.replace(at, count, bytes, count);
    position_ += static_cast<int32_t>(count);
  }
  const std::string& bytes() const { return bytes_; }
  int writes = 0;

private:
  std::string bytes_;
  int32_t position_ = 1;
};

TEST(LineIo, ReadLineSplitsLinesAndMarksTheEnd) {
  const struct {
    const char* content;
    std::vector<std::string> lines;
  } cases[] = {
      {"abc\r\ndef\r\n", {"abc", "def"}},
      {"abc\ndef", {"abc", "def"}},   // bare LF; last line without line end
      {"\r\n\n", {"", ""}},           // empty lines
      {"x\n\ny", {"x", "", "y"}},
      {"a\rb\n", {"a\rb"}},           // a CR not before the LF stays
      {"", {}},
  };
  for (const auto& c : cases) {
    MemoryRecords file(c.content);
    std::vector<std::string> lines;
    for (std::string line = ReadLine(file); line != "\r"; line = ReadLine(file)) lines.push_back(line);
    EXPECT_EQ(lines, c.lines) << c.content;
    // The end mark comes again and again.
    EXPECT_EQ(ReadLine(file), "\r");
    EXPECT_EQ(ReadLine(file), "\r");
  }
}

TEST(LineIo, ReadLineStartsAtTheCurrentPosition) {
  MemoryRecords file("X2.5\r\nrest");
  file.Seek(2);
  EXPECT_EQ(ReadLine(file), "2.5");
  EXPECT_EQ(file.Position(), 7);
  EXPECT_EQ(ReadLine(file), "rest");
}

TEST(LineIo, WritersPutBytesAtThePositionInOneWrite) {
  MemoryRecords file("0000000000");
  file.Seek(2);
  WriteLine(file, "1.5");
  EXPECT_EQ(file.bytes(), "01.5\r\n0000");
  EXPECT_EQ(file.Position(), 7);
  EXPECT_EQ(file.writes, 1);  // a polling reader never sees half a line

  WriteText(file, "");
  EXPECT_EQ(file.writes, 1);
  WriteText(file, "ab");
  EXPECT_EQ(file.bytes(), "01.5\r\nab00");

  MemoryRecords lines;
  WriteLines(lines, {"a", "", "b"});
  EXPECT_EQ(lines.bytes(), "a\r\n\r\nb\r\n");
}

}  // namespace
}  // namespace zv
