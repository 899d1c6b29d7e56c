// Drawing a menu: a panel just in front of the eye, facing it, on which one
// screen unit is 1/16 world unit, so that with the camera's 45-degree field of
// view the rectangle -1..1 just fills the screen.
#include "menu/menu.h"

#include <algorithm>
#include <cmath>

#include "menu/list_widget.h"
#include "menu/panel_builder.h"
#include "menu/widget_value.h"
#include "render/field_collection.h"

namespace {

// Text formats fixed by the widget kind (see text_layout.h).
constexpr int kButtonText = 5;  // centred both ways
constexpr int kListText = 12;   // three lines spread over the box

// The slider bitmap: the first 95 of its 115 columns are the track, the knob
// lies in columns 0.85..0.99 of the width, and a value 0..1 puts the knob's
// left edge at column 9..68 of the track.
constexpr float kKnobWidth = 0.210526f;
constexpr float kTrackColumns = 95, kBitmapColumns = 115;

int LabelFormat(const MenuWidget& widget) {
    // Only the low four bits count; a number out of all measure is format 0.
    const double format = widget.items.empty() ? 0 : WidgetValue(widget.items[0]);
    return std::fabs(format) < 1e6 ? static_cast<int>(format) : 0;
}

}  // namespace

void Menu::Draw(MenuVector eye, MenuVector direction, MenuVector up, bool rebuild) {
    // A left-handed frame like the device's view space: right, up, forward.
    const MenuVector d = ScaledTo(direction, 1);
    const MenuVector u = ScaledTo(up - Dot(up, d) * d, 1);
    const MenuVector right = Cross(u, d);
    const MenuVector forward = 0.01f * d;
    const MenuVector across = (Width / 16) * right;
    const MenuVector down = -(Height / 16) * u;
    const MenuVector corner =
        eye + 15 * forward + (LeftBorder / Width) * across - (Bottom / Height + 1) * down;
    if (rebuild) RebuildGeometry(corner, across, down, forward);
    geometry_->Draw();
}

void Menu::RebuildGeometry(MenuVector corner, MenuVector across, MenuVector down,
                           MenuVector forward) {
    PanelBuilder panel;
    panel.AddQuad(corner, down, across, BGround, 0, 0, 1, 1);
    // Widgets lie a little nearer the eye than the background, their text a
    // little nearer again. Menus lay pictures and buttons over one another
    // (a panel picture under the buttons), and quads in one plane would
    // fight for the same pixels, so each widget lies a sliver nearer than
    // the one before it in the file: later widgets cover earlier ones, and
    // all text still lies in front of every quad.
    const MenuVector nearer = forward / 100;
    const MenuVector p = corner - nearer;
    const float layers = static_cast<float>(std::max<std::size_t>(widgets_.size(), 1));

    for (std::size_t i = 0; i < widgets_.size(); ++i) {
        const MenuWidget& widget = widgets_[i];
        const MenuVector c =
            p - (static_cast<float>(i) / layers) * nearer + widget.x * across + widget.y * down;
        const MenuVector w = widget.w * across;
        const MenuVector h = widget.h * down;
        const MenuVector textCorner = c - nearer;
        const double v = WidgetValue(widget.value);

        if (widget.kind == "picture") {
            panel.AddQuad(c, h, w, widget.texture, 0, 0, 1, 1);
        } else if (widget.kind == "label") {
            panel.BuildText(textCorner, h, w, widget.value, letter_texture_, height_through_width_,
                            LabelFormat(widget));
        } else if (widget.kind == "button") {
            panel.AddQuad(c, h, w, FaceOf(i), 0, 0, 1, 1);
            panel.BuildText(textCorner + (w + h) / 10, 0.8f * h, 0.8f * w, widget.value,
                            letter_texture_, height_through_width_, kButtonText);
        } else if (widget.kind == "slider") {
            const float k = 59 * static_cast<float>(std::clamp(v, 0.0, 1.0)) + 9;
            const float pos = k / kTrackColumns, q = k / kBitmapColumns;
            panel.AddQuad(c, h, pos * w, widget.texture, 0, 0, q, 1);
            panel.AddQuad(c + pos * w, h, kKnobWidth * w, widget.texture, 0.85f, 0, 0.99f, 1);
            const float rest = pos + 0.21053f;
            panel.AddQuad(c + rest * w, h, (1 - rest) * w, widget.texture, q + 0.17391f, 0,
                          0.82609f, 1);
        } else if (widget.kind == "check") {
            const float ticked = v != 0 ? 1.0f : 0.0f;
            panel.AddQuad(c, h, w, widget.texture, ticked / 2, 0, (ticked + 1) / 2, 1);
        } else if (widget.kind == "list") {
            panel.AddQuad(c, h, w, widget.texture, 0, 0, 1, 1);
            const std::vector<std::string> entries(
                widget.items.begin() + std::min<std::size_t>(1, widget.items.size()),
                widget.items.end());
            panel.BuildText(textCorner + w / 20 + h / 8, 0.75f * h, 0.8f * w,
                            ListWindowText(entries, v), letter_texture_, height_through_width_,
                            kListText);
        }
        // In front of the widget's own face, level with its text.
        if (static_cast<int>(i) == focus_) AddFocusFrame(panel, textCorner, widget, across, down);
    }
    panel.Into(*geometry_);
}
