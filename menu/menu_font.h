#pragma once
// The bitmap font of menus and of text on the board: the letter picture as a
// texture and a character's height through its width, which the text layout
// keeps when it fits text into a box.

#include <string>

#include "platform/texture.h"

struct MenuFont {
    TextureRef Texture;
    float HeightThroughWidth = 1;
};

// Loads the font picture `file` (found in any letter case). Throws
// std::runtime_error naming the file when it cannot be loaded.
MenuFont LoadMenuFont(const std::string& file);
