#pragma once
// Where a menu lies on the real screen. Menus are laid out for a screen 16
// wide by 9 high: on that shape a menu's -1..1 square fills the screen. On a
// screen of other proportions the layout keeps its shape and is fitted whole
// into the screen, centred, so nothing in it is stretched; the bars left over
// (above and below, or at the sides) show the scene behind, or the
// background of a menu that fills the screen. Pointer positions (screen
// units) are taken back into the menu's units for hit tests.

// The proportions menus are laid out for.
constexpr float kMenuAspect = 16.0f / 9.0f;

struct MenuPlacement {
  float x = 1, y = 1;  // screen units per menu unit, across and up

  // On a screen of `aspect` (width through height).
  static MenuPlacement For(float aspect) {
    if (!(aspect > 0)) aspect = kMenuAspect;
    MenuPlacement p;
    p.y = aspect < kMenuAspect ? aspect / kMenuAspect : 1.0f;
    p.x = p.y * kMenuAspect / aspect;
    return p;
  }
};
