#include "menu/list_widget.h"

#include <cmath>

namespace {

constexpr float kArrowColumn = 0.88f;

}  // namespace

int ListStep(float relX, float relY) {
    if (relX > kArrowColumn) return relY >= 0.5f ? -1 : 1;
    const int band = static_cast<int>(std::floor((relY * 8.0f - 1.0f) / 2.0f));
    return 1 - band;
}

int WrapListIndex(double value, int step, int count) {
    if (count <= 0) return 0;
    // Halves go to the even neighbour, as integer settings are rounded. Any
    // whole number wraps around, however large; not-a-number and the
    // infinities count as the first entry.
    const double nearest = std::isfinite(value) ? std::fmod(std::nearbyint(value), count) : 0.0;
    long long moved = (static_cast<long long>(nearest) + step) % count;
    if (moved < 0) moved += count;
    return static_cast<int>(moved);
}

std::string ListWindowText(const std::vector<std::string>& entries, double value) {
    const int n = static_cast<int>(entries.size());
    if (n == 0) return std::string();
    const int current = WrapListIndex(value, 0, n);
    // The neighbours wrap around, but a list too short to fill the window
    // shows each entry once: an empty line where it would come again.
    const std::string before = n >= 3 || (n == 2 && current == 1) ? entries[WrapListIndex(current, -1, n)] : "";
    const std::string after = n >= 3 || (n == 2 && current == 0) ? entries[WrapListIndex(current, 1, n)] : "";
    return before + "\r\n" + entries[current] + "\r\n" + after;
}
