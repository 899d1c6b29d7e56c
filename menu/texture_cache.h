#pragma once
// Pictures of the menus, shared while they are in use. Every menu loads its
// font and each widget its picture; the lists and buttons of one screen mostly
// show the same few files, and the next screen shows them again. A picture
// that some menu still holds is handed out again instead of being read,
// scaled and uploaded once more. The cache holds no texture itself, so
// textures still go with the last menu that uses them.

#include <string>

#include "platform/texture.h"

// The picture `file` (found in any letter case) as a width x height texture.
// Throws std::runtime_error naming the file when it cannot be loaded.
TextureRef LoadMenuTexture(const std::string& file, int width, int height);
