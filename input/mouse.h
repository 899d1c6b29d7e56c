#pragma once
// The program's one mouse. InitInput hands it the platform's mouse device;
// the game shell and the menus then call these procedures: the main loop
// polls once per frame, the menus and the board read the cursor and take
// clicks. Until InitInput is called, a fake mouse that never moves stands in,
// so headless runs and tests work without a window.

#include <cstdint>

#include "input/mouse_input.h"
#include "platform/mouse_device.h"

// Binds the mouse to `device` (which must outlive its use), takes it, and
// sets the start values: click time 0.2 s, double-click time 0.3 s,
// sensitivity 0.004. The cursor and any waiting clicks are reset.
void InitInput(MouseDevice& device);

// The state behind the procedures below.
MouseInput& TheMouse();

void PollMouse();
float MouseX();
float MouseY();
int16_t ClickCount();
// Takes the oldest click; call it only when ClickCount() is not 0.
void NextClick(float& x, float& y, int16_t& is_double, int16_t& button);
void SetClickTime(float seconds);
