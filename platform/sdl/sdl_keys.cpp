/*
 * Maps SDL key codes to the game's virtual keys: letters, digits and F1 to F12 by their offset
 * within contiguous SDL ranges, the other keys one by one in the switch. Modifier masks become the
 * shift-state bits.
 */
#include "platform/sdl/sdl_keys.h"

#include <SDL.h>

#include "platform/window.h"

int VirtualKeyOfSdlKey(int key) {
  // The letter codes run in alphabetical order, so SDLK_c gives VirtualKey::A + 2.
  if (key >= SDLK_a && key <= SDLK_z) return VirtualKey::A + (key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return VirtualKey::Digit0 + (key - SDLK_0);
  if (key >= SDLK_F1 && key <= SDLK_F12) return VirtualKey::F1 + (key - SDLK_F1);
  switch (key) {
    case SDLK_BACKSPACE: return 8;
    case SDLK_TAB: return VirtualKey::Tab;
    case SDLK_RETURN:
    // Both Enter keys give the same code.
    case SDLK_KP_ENTER: return VirtualKey::Enter;
    case SDLK_ESCAPE: return VirtualKey::Escape;
    case SDLK_SPACE: return VirtualKey::Space;
    case SDLK_PAGEUP: return VirtualKey::PageUp;
    case SDLK_PAGEDOWN: return VirtualKey::PageDown;
    case SDLK_END: return 35;
    case SDLK_HOME: return 36;
    case SDLK_LEFT: return VirtualKey::Left;
    case SDLK_UP: return VirtualKey::Up;
    case SDLK_RIGHT: return VirtualKey::Right;
    case SDLK_DOWN: return VirtualKey::Down;
    case SDLK_INSERT: return 45;
    case SDLK_DELETE: return 46;
    // PollEvent drops key presses that map to 0.
    default: return 0;
  }
}

int ShiftStateOfSdlMod(int mod) {
  int shift = 0;
  // KMOD_SHIFT, KMOD_CTRL and KMOD_ALT each cover the left and right keys, so either side sets the
  // bit.
  if (mod & KMOD_SHIFT) shift |= ShiftState::Shift;
  if (mod & KMOD_CTRL) shift |= ShiftState::Control;
  if (mod & KMOD_ALT) shift |= ShiftState::Alt;
  return shift;
}
