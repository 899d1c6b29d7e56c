// Drawing a menu: a panel just in front of the eye, facing it, 0.15 ahead,
// where the camera's 45-degree field of view spans 1/16 world unit from the
// screen's middle to its top edge (and `aspect` times as much to its side
// edges). The menu's units are placed on the screen as menu_placement.h says.
#include "menu/menu.h"

#include <algorithm>
#include <cmath>

#include "menu/list_widget.h"
#include "menu/menu_placement.h"
#include "menu/panel_builder.h"
#include "menu/widget_value.h"
#include "render/field_collection.h"
#include "render/texture_table.h"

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

bool Contains(const MenuWidget& frame, float x, float y) {
    return x > frame.x && x < frame.x + frame.w && y > frame.y && y < frame.y + frame.h;
}

}  // namespace

void Menu::Draw(MenuVector eye, MenuVector direction, MenuVector up, bool rebuild) {
    // A left-handed frame like the device's view space: right, up, forward.
    const MenuVector d = ScaledTo(direction, 1);
    const MenuVector u = ScaledTo(up - Dot(up, d) * d, 1);
    const MenuVector right = Cross(u, d);
    const MenuVector forward = 0.01f * d;
    const float aspect = ScreenAspect();
    const MenuPlacement place = MenuPlacement::For(aspect);
    // World units of one menu unit on the panel's plane.
    const float unitAcross = place.x * aspect / 16, unitUp = place.y / 16;
    const MenuVector across = (Width * unitAcross) * right;
    const MenuVector down = -(Height * unitUp) * u;
    const MenuVector corner =
        eye + 15 * forward + (LeftBorder / Width) * across - (Bottom / Height + 1) * down;
    if (rebuild) {
        // A menu whose rectangle covers the -1..1 square fills the whole
        // screen with its background, whatever the screen's shape.
        Quad background{corner, across, down};
        if (LeftBorder <= -1 && Bottom <= -1 && LeftBorder + Width >= 1 && Bottom + Height >= 1)
            background = {eye + 15 * forward - (aspect / 16) * right + u / 16,
                          (2 * aspect / 16) * right, -(2.0f / 16) * u};
        RebuildGeometry(background, corner, across, down, forward);
    }
    geometry_->Draw();
}

// Pictures keep the proportions of the picture they were loaded from: one
// whose rectangle has other proportions is drawn as large as fits, centred
// in it. A picture that other widgets lie on is their frame (a panel behind
// text and buttons) and is stretched to its rectangle instead.
const std::vector<bool>& Menu::Frames() const {
    if (frames_.size() != widgets_.size()) {
        frames_.assign(widgets_.size(), false);
        for (std::size_t i = 0; i < widgets_.size(); ++i) {
            if (widgets_[i].kind != "picture") continue;
            for (std::size_t j = 0; j < widgets_.size() && !frames_[i]; ++j)
                frames_[i] = j != i && Contains(widgets_[i], widgets_[j].x + widgets_[j].w / 2,
                                                widgets_[j].y + widgets_[j].h / 2);
        }
    }
    return frames_;
}

void Menu::RebuildGeometry(const Quad& background, MenuVector corner, MenuVector across,
                           MenuVector down, MenuVector forward) {
    PanelBuilder panel;
    panel.AddQuad(background.corner, background.down, background.across, BGround, 0, 0, 1, 1);
    const std::vector<bool>& frames = Frames();
    // Widgets lie a little nearer the eye than the background, their text a
    // little nearer again. Menus lay pictures and buttons over one another
    // (a panel picture under the buttons), and quads in one plane would
    // fight for the same pixels, so each widget lies a sliver nearer than
    // the one before it in the file: later widgets cover earlier ones, and
    // all text still lies in front of every quad.
    const MenuVector nearer = forward / 100;
    const MenuVector p = corner - nearer;
    const float layers = static_cast<float>(std::max<std::size_t>(widgets_.size(), 1));
    texts_.resize(widgets_.size());

    for (std::size_t i = 0; i < widgets_.size(); ++i) {
        const MenuWidget& widget = widgets_[i];
        const MenuVector c =
            p - (static_cast<float>(i) / layers) * nearer + widget.x * across + widget.y * down;
        const MenuVector w = widget.w * across;
        const MenuVector h = widget.h * down;
        const MenuVector textCorner = c - nearer;
        const double v = WidgetValue(widget.value);

        if (widget.kind == "picture") {
            MenuVector at = c, width = w, height = h;
            if (widget.texture && !frames[i]) {
                const float picture = static_cast<float>(widget.texture->PictureWidth()) /
                                      static_cast<float>(widget.texture->PictureHeight());
                const float box = Length(w) / Length(h);
                if (box > picture) {
                    width = (picture / box) * w;
                    at = c + (w - width) / 2;
                } else if (box < picture) {
                    height = (box / picture) * h;
                    at = c + (h - height) / 2;
                }
            }
            panel.AddQuad(at, height, width, widget.texture, 0, 0, 1, 1);
        } else if (widget.kind == "label") {
            panel.BuildText(textCorner, h, w, widget.value, letter_texture_, height_through_width_,
                            LabelFormat(widget), texts_[i]);
        } else if (widget.kind == "button") {
            panel.AddQuad(c, h, w, FaceOf(i), 0, 0, 1, 1);
            panel.BuildText(textCorner + (w + h) / 10, 0.8f * h, 0.8f * w, widget.value,
                            letter_texture_, height_through_width_, kButtonText, texts_[i]);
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
                            kListText, texts_[i]);
        }
        // In front of the widget's own face, level with its text.
        if (static_cast<int>(i) == focus_) AddFocusFrame(panel, textCorner, widget, across, down);
    }
    panel.Into(*geometry_);
}
