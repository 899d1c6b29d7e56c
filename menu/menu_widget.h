#pragma once
// One widget of a menu screen, as its menu file line describes it.

#include <string>
#include <vector>

#include "platform/texture.h"

struct MenuWidget {
    // The widget's picture (button face, slider track, ...); empty for labels.
    TextureRef texture;
    // A button's command line, or the setting key of a slider, check box or list.
    std::string target;
    // A button's or label's caption, or the current value of a slider, check
    // box or list written as a number.
    std::string value;
    // A label's text format number in items[0]; a list's file name in
    // items[0] and its entries in items[1..n].
    std::vector<std::string> items;
    // The rectangle as fractions of the menu rectangle: x from its left edge,
    // y from its top edge downwards, w and h the width and height.
    float x = 0, y = 0, w = 0, h = 0;
    // "picture", "label", "button", "slider", "check", "list" or any other
    // word (then the widget is neither drawn nor clickable); lower case.
    std::string kind;
};
