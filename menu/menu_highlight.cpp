// Showing where the pointer and the keyboard are: a button under the pointer
// or with the focus shows its lit picture, and the focused widget gets a
// bright frame along the inside of its box. Inside, because menus put labels
// right against the widgets they name: a frame outside would cover them.
#include <algorithm>
#include <cmath>

#include "menu/menu.h"
#include "menu/panel_builder.h"

namespace {

// The frame's bars in screen units: about five pixels on a 1280 x 720
// screen (one screen unit is 640 pixels across and 360 down there), more on
// larger screens; never more than a quarter of a small widget.
constexpr float kBarAcross = 0.0075f, kBarDown = 0.0135f;

}  // namespace

const TextureRef& Menu::FaceOf(std::size_t index) {
    const MenuWidget& widget = widgets_[index];
    const bool lit = static_cast<int>(index) == hovered_ || static_cast<int>(index) == focus_;
    if (widget.kind != "button" || !lit) return widget.texture;
    return highlights_.LitButton(widget.texture);
}

void Menu::AddFocusFrame(PanelBuilder& panel, MenuVector corner, const MenuWidget& widget,
                         MenuVector across, MenuVector down) {
    if (Width == 0 || Height == 0) return;
    // Fractions of the menu's width and height.
    const float barAcross = std::min(kBarAcross / std::abs(Width), std::abs(widget.w) / 4);
    const float barDown = std::min(kBarDown / std::abs(Height), std::abs(widget.h) / 4);
    panel.AddFrame(corner, widget.h * down, widget.w * across, barDown * down, barAcross * across,
                   highlights_.FocusFrame());
}
