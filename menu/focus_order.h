#pragma once
// The order in which the keyboard focus visits a menu's clickable widgets
// (buttons, sliders, check boxes, lists): the reading order of the layout,
// whatever order the file lists them in. The layout is cut along its widest
// empty band, across or down, and each part is ordered the same way: rows
// from top to bottom, columns from left to right. So three columns of
// settings above a Back button are visited column by column and the button
// last, a row of buttons from left to right, and an engine's slider before
// the OK button under it. Widgets that overlap so that no empty band parts
// them keep their file order.

#include <vector>

#include "menu/menu_widget.h"

// Indices into `widgets` of the clickable widgets of some size, in focus
// order. `width` and `height` are the menu's size, so that gaps across and
// down compare in the same units.
std::vector<int> FocusOrder(const std::vector<MenuWidget>& widgets, float width, float height);

// True for the kinds the pointer can click and the keyboard can focus.
bool IsClickable(const MenuWidget& widget);
