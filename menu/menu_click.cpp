// Hit testing and clicks: buttons run their command line; sliders, check
// boxes and lists change the setting their key names.
#include "menu/menu.h"

#include "input/mouse.h"
#include "menu/focus_order.h"
#include "menu/list_widget.h"
#include "menu/menu_placement.h"
#include "menu/widget_value.h"
#include "render/texture_table.h"

namespace {

// Share of the slider's width before the track's start, and the track's length.
constexpr double kSliderMargin = 0.2;
constexpr double kSliderSpan = 0.6;

}  // namespace

int16_t Menu::MouseOverObject(float x, float y, float& RelX, float& RelY) const {
    // The pointer in the menu's own units.
    const MenuPlacement place = MenuPlacement::For(ScreenAspect());
    x /= place.x;
    y /= place.y;
    for (std::size_t i = 0; i < widgets_.size(); ++i) {
        const MenuWidget& w = widgets_[i];
        const float left = LeftBorder + w.x * Width;
        const float top = Bottom + (1 - w.y) * Height;
        RelX = (x - left) / (w.w * Width);
        RelY = (w.h * Height + (y - top)) / (w.h * Height);
        // A widget of no width or height cannot be hit (the fractions are NaN
        // or infinite and fail the comparisons).
        if (RelX >= 0 && RelX <= 1 && RelY >= 0 && RelY <= 1 && IsClickable(w))
            return static_cast<int16_t>(i);
    }
    return -1;
}

int16_t Menu::MouseOverObject(float x, float y) const {
    float relX = 0, relY = 0;
    return MouseOverObject(x, y, relX, relY);
}

void Menu::DoClick() {
    if (ClickCount() == 0) return;
    float x = 0, y = 0;
    int16_t isDouble = 0, button = 0;
    NextClick(x, y, isDouble, button);
    ClickAt(x, y);
}

void Menu::ClickAt(float x, float y) {
    float relX = 0, relY = 0;
    const int16_t index = MouseOverObject(x, y, relX, relY);
    if (index < 0) return;
    MenuWidget& widget = widgets_[index];
    if (widget.kind == "list") {
        StepList(widget, ListStep(relX, relY));
    } else if (widget.kind == "button") {
        PressButton(widget);
    } else if (widget.kind == "slider") {
        PlayClick();
        ChangeValue(widget, SliderStep((relX - kSliderMargin) / kSliderSpan));
    } else if (widget.kind == "check") {
        ToggleCheck(widget);
    }
}

void Menu::StepList(MenuWidget& widget, int step) {
    const int n = static_cast<int>(widget.items.size()) - 1;
    if (n <= 0) return;  // nothing to choose from: no sound either
    PlayClick();
    ChangeValue(widget, WrapListIndex(WidgetValue(widget.value), step, n));
}

void Menu::PressButton(const MenuWidget& widget) {
    PlayClick();
    // The command may replace this menu: run it from a copy, and last.
    const std::string command = widget.target;
    host_.ExecuteCommand(command);
}

void Menu::ToggleCheck(MenuWidget& widget) {
    PlayClick();
    ChangeValue(widget, WidgetValue(widget.value) == 0 ? 1.0 : 0.0);
}

void Menu::ChangeValue(MenuWidget& widget, double value) {
    widget.value = WidgetValueText(value);
    const std::string key = widget.target;
    host_.SetSetting(key, static_cast<float>(WidgetValue(widget.value)));
}
