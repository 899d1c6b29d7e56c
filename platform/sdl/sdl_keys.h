#pragma once
// Translation of SDL key codes and modifier masks into the virtual-key codes
// and shift states the game reads (see platform/window.h). Plain ints keep
// SDL's headers out of the callers.

// 0 for keys the game has no code for.
int VirtualKeyOfSdlKey(int sdlKeycode);
// 1 shift + 2 control + 4 alt.
int ShiftStateOfSdlMod(int sdlModifiers);
