/*
 * Converts widget values between number and text and snaps slider positions to thousandths.
 */
#include "menu/widget_value.h"

#include <algorithm>
#include <cmath>

#include "text/text.h"

namespace {

constexpr int kValueDecimals = 6;
constexpr double kSliderSteps = 1000;

}  // namespace

std::string WidgetValueText(double value) { return zv::NumText(value, kValueDecimals); }

double WidgetValue(const std::string& text) {
    const double value = zv::NumberAtStart(text);
    return std::isfinite(value) ? value : 0.0;
}

double SliderStep(double position) {
    if (!(position > 0)) return 0;  // also not-a-number
    // Example: 0.12345 gives round(123.45) / 1000 = 0.123, and positions above 1 give 1.
    return std::round(std::min(position, 1.0) * kSliderSteps) / kSliderSteps;
}
