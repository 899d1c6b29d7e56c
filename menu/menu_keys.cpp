// The keyboard in a menu: a focus that moves among the clickable widgets,
// Left and Right on the focused slider or list, Enter on the focused button
// or check box.
#include <algorithm>
#include <cmath>

#include "menu/focus_order.h"
#include "menu/menu.h"
#include "menu/widget_value.h"

namespace {

// A key moves a slider to the next tenth: eleven stops from 0 to 1, enough
// for speed and volume, and a value set by the pointer between two stops
// goes to the nearer one on that side.
constexpr double kSliderStep = 0.1;
// Values within this of a stop count as on it (they come from text).
constexpr double kOnStop = 1e-6;

double SliderAfterKey(double value, int direction) {
    const double stops = value / kSliderStep;
    const double next =
        direction > 0 ? std::floor(stops + kOnStop) + 1 : std::ceil(stops - kOnStop) - 1;
    return std::clamp(next * kSliderStep, 0.0, 1.0);
}

}  // namespace

void Menu::MoveFocus(int step) {
    const std::vector<int> order = FocusOrder(widgets_, Width, Height);
    if (order.empty()) {
        focus_ = -1;
        return;
    }
    const int n = static_cast<int>(order.size());
    const auto at = std::find(order.begin(), order.end(), focus_);
    int position = at == order.end() ? (step > 0 ? step - 1 : n + step)
                                     : static_cast<int>(at - order.begin()) + step;
    position = ((position % n) + n) % n;
    focus_ = order[position];
}

void Menu::StepFocused(int direction) {
    if (focus_ < 0 || focus_ >= WidgetCount() || direction == 0) return;
    MenuWidget& widget = widgets_[focus_];
    if (widget.kind == "list") {
        StepList(widget, direction > 0 ? 1 : -1);
    } else if (widget.kind == "slider") {
        const double v = WidgetValue(widget.value);
        const double moved = SliderAfterKey(v, direction);
        if (moved == v) return;  // already at that end
        PlayClick();
        ChangeValue(widget, moved);
    }
}

void Menu::Enter() {
    if (focus_ >= 0 && focus_ < WidgetCount()) {
        MenuWidget& widget = widgets_[focus_];
        if (widget.kind == "button") {
            PressButton(widget);
            return;
        }
        if (widget.kind == "check") {
            ToggleCheck(widget);
            return;
        }
    }
    Standard();
}

int16_t Menu::PointerAt(float x, float y) {
    hovered_ = MouseOverObject(x, y);
    return static_cast<int16_t>(hovered_);
}
