/*
 * Lays out text in the 16 x 6 bitmap font. TextLines breaks the text into lines, and LayoutText
 * sizes the characters to fit the box and places one GlyphQuad per drawable character according to
 * the format bits. LaidOutText caches a layout made in the box's own frame, and Placed moves each
 * of its glyphs into a box in the scene.
 */
#include "menu/text_layout.h"

#include <algorithm>

#include "text/text.h"

namespace {

constexpr int kHorizontalMask = 3;
constexpr int kCentred = 1, kRight = 2, kBlock = 3;
constexpr int kVerticalMask = 12;
constexpr int kMiddle = 4, kBottom = 8, kSpread = 12;

// Cell of a character code in the 16 x 6 grid starting at code 32; false for
// codes the grid does not hold.
bool FontCell(unsigned char code, int& column, int& row) {
    // Example: code 65 lies in column 1, row 2; code 32 in column 0, row 0; code 127 in column 15,
    // row 5.
    if (code < 32 || code > 127) return false;
    column = code % 16;
    row = code / 16 - 2;
    return true;
}

}  // namespace

std::vector<std::string> TextLines(const std::string& text) {
    std::vector<std::string> lines = zv::SplitLines(text);
    // A break at the very end starts one more, empty line.
    if (lines.empty() || text.back() == '\r' || text.back() == '\n') lines.emplace_back();
    return lines;
}

std::vector<GlyphQuad> LayoutText(MenuVector corner, MenuVector heightEdge, MenuVector widthEdge,
                                  const std::string& text, float heightThroughWidth, int format) {
    std::vector<GlyphQuad> quads;
    const std::vector<std::string> lines = TextLines(text);
    const int n = static_cast<int>(lines.size());
    std::size_t longest = 0;
    for (const auto& line : lines) longest = std::max(longest, line.size());
    if (longest == 0 || heightThroughWidth <= 0) return quads;

    // As large as possible: every line fits the width, all lines the height.
    const float h = Length(heightEdge);
    const float w = Length(widthEdge);
    // The character width is the smaller of the two limits. Example: w 100, h 20, a longest line
    // of 10, two lines and a ratio of 2 give w / 10 = 10 and 20 / 2 / 2 = 5. So cw is 5 and ch is
    // 10, and the height decides.
    const float cw = std::min(w / static_cast<float>(longest), h / n / heightThroughWidth);
    const float ch = cw * heightThroughWidth;
    if (!(cw > 0)) return quads;
    const MenuVector right = ScaledTo(widthEdge, cw);
    const MenuVector down = ScaledTo(heightEdge, 1.0f);
    const MenuVector up = -ch * down;

    const float blockHeight = n * ch;
    float topOffset = 0, lineGap = 0;
    switch (format & kVerticalMask) {
        case kMiddle: topOffset = (h - blockHeight) / 2; break;
        case kBottom: topOffset = h - blockHeight; break;
        case kSpread: if (n > 1) lineGap = (h - blockHeight) / (n - 1); break;
        default: break;
    }

    for (int i = 1; i <= n; ++i) {
        const std::string& line = lines[i - 1];
        const int g = static_cast<int>(line.size());
        float offset = 0, gap = 0;  // in character widths
        switch (format & kHorizontalMask) {
            // Example: four characters of width 5 centred in a width of 100 start (100 - 20) / 2 /
            // 5 = 8 character widths from the left.
            case kCentred: offset = (w - g * cw) / 2 / cw; break;
            case kRight: offset = (w - g * cw) / cw; break;
            case kBlock: if (g > 1) gap = (w - g * cw) / (g - 1) / cw; break;
            default: break;
        }
        // With i counted from 1, i * ch reaches the bottom of line i, where its glyphs have their
        // lower left corners.
        const MenuVector lineCorner = corner + (i * ch + topOffset + (i - 1) * lineGap) * down;
        for (int j = 1; j <= g; ++j) {
            const unsigned char code = static_cast<unsigned char>(line[j - 1]);
            int column = 0, row = 0;
            // j still advances, so a character without a cell keeps its place in the line.
            if (!FontCell(code, column, row)) continue;
            GlyphQuad q;
            q.Corner = lineCorner + ((j - 1) * (1 + gap) + offset) * right;
            q.Up = up;
            q.Right = right;
            // The cell is inset by 0.05 of its size at the left, right and top, but not at the
            // bottom.
            q.U0 = (column + 0.05f) / 16;
            q.U1 = (column + 0.95f) / 16;
            q.VBottom = (row + 1.0f) / 6;
            q.VTop = (row + 0.05f) / 6;
            q.Code = code;
            quads.push_back(q);
        }
    }
    return quads;
}

const std::vector<GlyphQuad>& LaidOutText::Layout(const std::string& text, float width, float height,
                                                  float heightThroughWidth, int format) {
    // The initial -1 width, height and format make the first call lay out for any non-negative
    // width, height and format.
    if (text != text_ || width != width_ || height != height_ ||
        heightThroughWidth != heightThroughWidth_ || format != format_) {
        text_ = text;
        width_ = width;
        height_ = height;
        heightThroughWidth_ = heightThroughWidth;
        format_ = format;
        glyphs_ = LayoutText({}, {0, height, 0}, {width, 0, 0}, text, heightThroughWidth, format);
    }
    return glyphs_;
}

GlyphQuad Placed(const GlyphQuad& glyph, MenuVector corner, MenuVector heightEdge,
                 MenuVector widthEdge) {
    // The box's own frame: x along the width edge, y along the height edge.
    const MenuVector across = ScaledTo(widthEdge, 1.0f), down = ScaledTo(heightEdge, 1.0f);
    auto turn = [&](MenuVector v) { return v.x * across + v.y * down; };
    GlyphQuad placed = glyph;
    placed.Corner = corner + turn(glyph.Corner);
    placed.Up = turn(glyph.Up);
    placed.Right = turn(glyph.Right);
    return placed;
}
