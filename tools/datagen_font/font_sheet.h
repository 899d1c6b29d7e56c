#pragma once
// The menu font sheet: 16 x 6 cells holding the characters 32 to 127, cell
// (c, r) for code 32 + 16 r + c. The menu draws of each cell the part from
// 5% to 95% of its width and from 5% of its height below the top to the
// bottom, with a height/width ratio of 2.333333 times the sheet's
// height/width. The full-screen menu panel is then stretched to the screen's
// shape, so on a 16:9 screen a cell shows only 0.466 of its drawn height
// relative to its width; the glyphs are drawn that much taller in the sheet
// to look right there.

#include <string>

#include "tools/datagen_common/image.h"

namespace datagen {

inline constexpr int kFontColumns = 16;
inline constexpr int kFontRows = 6;
inline constexpr int kFontCellWidth = 32;
inline constexpr int kFontCellHeight = 108;

// Vertical stretch of the glyphs: 1 / (2.333333 / (0.95 * 16 / 6 / 0.9) * 9 / 16).
inline constexpr float kFontStretch = 2.144f;

Image RenderFontSheet(const std::string& font_path);

}  // namespace datagen
