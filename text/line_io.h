// The line reader and the text writers over one-byte record files.
//
// Every text file of the system is read line by line with ReadLine, which
// accepts CR LF and bare LF line ends and returns a lone CR at the end of the
// file (callers use it as the end-of-file mark).
#pragma once

#include <string>
#include <vector>

#include "text/byte_records.h"

namespace zv {

// The next line from the current position, without its line end; "\r" when
// the position is already past the end of the file (nothing is read then).
std::string ReadLine(ByteRecords& file);

// The characters of text, one byte each, from the current position on.
void WriteText(ByteRecords& file, const std::string& text);

// WriteText of text followed by CR LF.
void WriteLine(ByteRecords& file, const std::string& text);

// WriteLine of each entry in order.
void WriteLines(ByteRecords& file, const std::vector<std::string>& lines);

}  // namespace zv
