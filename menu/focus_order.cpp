#include "menu/focus_order.h"

#include <algorithm>
#include <cmath>

namespace {

// Gaps closer than this (screen units) are taken as equal or as no gap.
constexpr float kTolerance = 1e-4f;

struct Span {
    float start, end;
};

struct Cut {
    bool found = false;
    bool across = false;  // true: a vertical band between columns
    float size = 0;       // the band's width in screen units
    float at = 0;         // where the band starts
};

// The widest empty band along one axis between the spans of `items`.
template <typename SpanOf>
void WidestGap(const std::vector<int>& items, SpanOf spanOf, bool across, Cut& best) {
    std::vector<Span> spans;
    for (int i : items) spans.push_back(spanOf(i));
    std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.start < b.start; });
    float reach = spans.front().end;
    for (std::size_t k = 1; k < spans.size(); ++k) {
        const float gap = spans[k].start - reach;
        // Rows are looked at first and keep a tie (within rounding), so a
        // grid is read row by row.
        if (gap > kTolerance && (!best.found || gap > best.size + kTolerance))
            best = Cut{true, across, gap, reach};
        reach = std::max(reach, spans[k].end);
    }
}

void Order(const std::vector<MenuWidget>& widgets, std::vector<int> items, float width,
           float height, std::vector<int>& out) {
    if (items.size() < 2) {
        out.insert(out.end(), items.begin(), items.end());
        return;
    }
    auto rows = [&](int i) {
        return Span{widgets[i].y * height, (widgets[i].y + widgets[i].h) * height};
    };
    auto columns = [&](int i) {
        return Span{widgets[i].x * width, (widgets[i].x + widgets[i].w) * width};
    };
    Cut cut;
    WidestGap(items, rows, false, cut);
    WidestGap(items, columns, true, cut);
    if (!cut.found) {
        out.insert(out.end(), items.begin(), items.end());
        return;
    }
    std::vector<int> before, after;
    for (int i : items) {
        const Span s = cut.across ? columns(i) : rows(i);
        (s.end <= cut.at ? before : after).push_back(i);
    }
    Order(widgets, before, width, height, out);
    Order(widgets, after, width, height, out);
}

}  // namespace

bool IsClickable(const MenuWidget& widget) {
    return widget.kind == "button" || widget.kind == "slider" || widget.kind == "list" ||
           widget.kind == "check";
}

std::vector<int> FocusOrder(const std::vector<MenuWidget>& widgets, float width, float height) {
    std::vector<int> items;
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        const MenuWidget& w = widgets[i];
        // A widget of no size cannot be seen or clicked; it takes no focus.
        if (IsClickable(w) && w.w > 0 && w.h > 0) items.push_back(static_cast<int>(i));
    }
    std::vector<int> order;
    Order(widgets, items, std::abs(width), std::abs(height), order);
    return order;
}
