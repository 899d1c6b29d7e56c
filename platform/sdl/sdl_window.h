#pragma once
// Opens the game's window on SDL with an OpenGL 3.3 core context and
// installs its GL device as TheDevice() for the window's lifetime.

#include <memory>

#include "platform/window.h"

// Throws std::runtime_error with SDL's reason when no window or no GL 3.3
// context can be made.
std::unique_ptr<Window> OpenWindow(const WindowOptions& options);
