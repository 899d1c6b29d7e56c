#pragma once
// Field readers for the comma-separated lines of menu files and command lines.
// Both take the first field off the front of a text: the text before the first
// "," is returned and the text keeps everything after that comma. A text with no
// comma yields an empty field and stays as it is, so callers append a "," to a
// line before taking its fields.

#include <string>

// The first field of `text`, raw; `text` loses the field and its comma.
std::string PopField(std::string& text);

// As PopField, then "#13" and "\n" become a line break (CR LF) and ";" becomes
// ",", so a field can hold line breaks and commas although commas separate
// fields.
std::string PopTextField(std::string& text);
