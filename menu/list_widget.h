#pragma once
// The arithmetic of list widgets. A list shows three of its entries, the one
// before the current, the current and the one after, wrapping around; its
// value is the 0-based index of the current entry. Clicking a line moves the
// current entry to it; the arrow column at the right steps by one.

#include <string>
#include <vector>

// Steps a click at (relX, relY) within the list makes (relY 0 at the bottom,
// 1 at the top): in the entry column -2 (top band), -1, 0 (middle line), +1,
// +2 (bottom band); in the arrow column (relX > 0.88) -1 in the upper half
// and +1 in the lower.
int ListStep(float relX, float relY);

// The index `value` moved by `step` among `count` entries, wrapping around;
// `value` is rounded to the nearest index first (not-a-number and the
// infinities count as 0). 0 when there are no entries.
int WrapListIndex(double value, int step, int count);

// The three lines shown for the current index `value` of `entries`, joined by
// CR LF; empty when there are no entries.
std::string ListWindowText(const std::vector<std::string>& entries, double value);
