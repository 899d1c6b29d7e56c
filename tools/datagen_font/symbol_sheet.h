#pragma once
// The chess symbols that may float over the figures: one row for White's
// pieces (dark outline symbols on a light disc) and one for Black's (light
// solid symbols on a dark disc), columns in the order of the piece codes
// (pawn, knight, bishop, rook, queen, king).

#include <string>

#include "tools/datagen_common/image.h"

namespace datagen {

inline constexpr int kSymbolCell = 64;

Image RenderSymbolSheet(const std::string& font_path);

}  // namespace datagen
