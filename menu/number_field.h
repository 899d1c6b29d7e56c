#pragma once
// Numbers in menu file fields. A field gives the value of its longest leading
// decimal number (optional sign, digits, "." as the decimal point); blanks
// around it are allowed, and a field that does not start with a number reads
// as 0, so "0.5abc" is 0.5 and "abc" or "" is 0.

#include <string>

double FieldNumber(const std::string& field);
