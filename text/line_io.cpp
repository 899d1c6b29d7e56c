// The line reader and the text writers.
#include "text/line_io.h"

namespace zv {

std::string ReadLine(ByteRecords& file) {
  const int32_t length = file.Length();
  if (file.Position() > length) return "\r";
  std::string line;
  // Reads up to one record past the end; that read yields no character.
  while (file.Position() <= length) {
    const char c = static_cast<char>(file.GetByte());
    if (c == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return line;
    }
    line.push_back(c);
  }
  file.GetByte();
  return line;
}

void WriteText(ByteRecords& file, const std::string& text) {
  if (!text.empty()) file.PutBytes(text.data(), text.size());
}

void WriteLine(ByteRecords& file, const std::string& text) {
  // One write, so that a process polling the file never sees half a line end.
  WriteText(file, text + "\r\n");
}

void WriteLines(ByteRecords& file, const std::vector<std::string>& lines) {
  for (const auto& line : lines) WriteLine(file, line);
}

}  // namespace zv
