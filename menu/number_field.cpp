#include "menu/number_field.h"

#include <cctype>
#include <charconv>

namespace {

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

}  // namespace

double FieldNumber(const std::string& field) {
    std::size_t i = 0;
    while (i < field.size() && (field[i] == ' ' || field[i] == '\t')) ++i;
    bool negative = false;
    if (i < field.size() && (field[i] == '+' || field[i] == '-')) negative = field[i++] == '-';
    // The number proper: digits, optionally "." and more digits; at least one digit.
    std::string digits;
    bool any = false;
    while (i < field.size() && IsDigit(field[i])) { digits += field[i++]; any = true; }
    if (i < field.size() && field[i] == '.') {
        digits += field[i++];
        while (i < field.size() && IsDigit(field[i])) { digits += field[i++]; any = true; }
    }
    if (!any) return 0.0;
    if (digits.front() == '.') digits.insert(digits.begin(), '0');
    double value = 0.0;
    // from_chars reads the "C" form whatever the process locale says.
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return negative ? -value : value;
}
