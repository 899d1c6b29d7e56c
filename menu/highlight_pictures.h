#pragma once
// The pictures that show which widget the pointer is over and which one the
// keyboard has: a button's lit picture, shown instead of its own (the lit
// picture of "button.bmp" is "button_lit.bmp" beside it), and the picture of
// the frame drawn round the focused widget ("focus.bmp"). Each is looked for
// once and kept. Without a lit picture a button keeps its own; without
// "focus.bmp" the frame takes the yellow colour texture.

#include <map>
#include <optional>
#include <string>

#include "platform/texture.h"

class HighlightPictures {
public:
    // The lit picture of a button's `picture`, or `picture` itself.
    const TextureRef& LitButton(const TextureRef& picture);
    // The focus frame's picture.
    const TextureRef& FocusFrame();

private:
    std::map<const Texture*, TextureRef> lit_;
    std::optional<TextureRef> frame_;
};

// The name of the lit picture of `file`: "_lit" before its extension.
std::string LitPictureName(const std::string& file);
