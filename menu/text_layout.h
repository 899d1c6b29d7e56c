#pragma once
// Laying out text in the bitmap font. The font picture holds the characters
// 32 to 127 in 16 columns and 6 rows of equal cells; every character of a
// text becomes one quad showing its cell. Text is made as large as the box
// allows with the font's proportions kept, and placed in it by a format number:
//   format & 3:  0 left, 1 centred, 2 right, 3 block (lines stretched to the
//                full width by equal gaps between characters)
//   format & 12: 0 top, 4 centred, 8 bottom, 12 spread (first line at the top,
//                last at the bottom, equal gaps between lines)
// Buttons use 5, lists 12, labels the number in their line.

#include <string>
#include <vector>

#include "menu/menu_vector.h"

// One character: a quad from `Corner` (its lower left) spanned by `Up` and
// `Right`, showing the font bitmap from (U0, VBottom) at the corner to
// (U1, VTop) at the opposite corner.
struct GlyphQuad {
    MenuVector Corner, Up, Right;
    float U0 = 0, U1 = 0, VBottom = 0, VTop = 0;
    unsigned char Code = 0;
};

// The quads of `text` in the box with top left corner `corner`, height edge
// `heightEdge` (pointing down the box) and width edge `widthEdge`. CR LF, LF
// and CR break lines. Characters without a cell in the font (codes below 32
// or above 127) take their place in the line but draw nothing.
std::vector<GlyphQuad> LayoutText(MenuVector corner, MenuVector heightEdge, MenuVector widthEdge,
                                  const std::string& text, float heightThroughWidth, int format);

// A text laid out once for a box of a given size, in the box's own frame
// (x across the box, y down it, from its top left corner), and placed into
// the panel for every frame: the panel follows the camera, the layout of its
// texts does not change. Laid out again only when the text or the box does.
class LaidOutText {
public:
    const std::vector<GlyphQuad>& Layout(const std::string& text, float width, float height,
                                         float heightThroughWidth, int format);

private:
    std::string text_;
    float width_ = -1, height_ = -1, heightThroughWidth_ = 0;
    int format_ = -1;
    std::vector<GlyphQuad> glyphs_;
};

// A glyph of a LaidOutText placed in the box with top left corner `corner`,
// height edge `heightEdge` and width edge `widthEdge`.
GlyphQuad Placed(const GlyphQuad& glyph, MenuVector corner, MenuVector heightEdge,
                 MenuVector widthEdge);

// The lines `text` is broken into: every CR LF, LF or CR ends a line, and the
// text's end ends the last one (so "a\n" is the two lines "a" and "").
std::vector<std::string> TextLines(const std::string& text);
