// Layout of text in the bitmap font: size, alignment and the font cells.
#include <gtest/gtest.h>

#include <cmath>

#include "menu/text_layout.h"

namespace {

// A box 10 wide and 4 high in the x/y plane, top left at (0, 4): the height
// edge points down (-y), the width edge right (+x). Characters are twice as
// high as wide.
const MenuVector kCorner{0, 4, 0};
const MenuVector kDown{0, -4, 0};
const MenuVector kAcross{10, 0, 0};
constexpr float kTall = 2.0f;

std::vector<GlyphQuad> Lay(const std::string& text, int format) {
    return LayoutText(kCorner, kDown, kAcross, text, kTall, format);
}

float Left(const GlyphQuad& q) { return q.Corner.x; }
float Right(const GlyphQuad& q) { return q.Corner.x + q.Right.x; }
float Bottom(const GlyphQuad& q) { return q.Corner.y; }
float Top(const GlyphQuad& q) { return q.Corner.y + q.Up.y; }

TEST(TextLines, EveryBreakKindEndsALine) {
    EXPECT_EQ(TextLines("a\r\nb\nc\rd"), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(TextLines("a\r\n"), (std::vector<std::string>{"a", ""}));
    EXPECT_EQ(TextLines(""), (std::vector<std::string>{""}));
}

TEST(LayoutText, CentredBothWaysPutsOkInTheMiddle) {
    // Format 5: width limits (10 / 2 = 5 per char would need height 10 > 4),
    // so the height decides: ch = 4, cw = 2.
    auto quads = Lay("OK", 5);
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_FLOAT_EQ(Right(quads[0]) - Left(quads[0]), 2);
    EXPECT_FLOAT_EQ(Left(quads[0]), 3);
    EXPECT_FLOAT_EQ(Right(quads[1]), 7);
    EXPECT_FLOAT_EQ(Bottom(quads[0]), 0);
    EXPECT_FLOAT_EQ(Top(quads[0]), 4);
}

TEST(LayoutText, CentredVerticallyWhenWidthLimits) {
    // Ten characters: cw = 1, ch = 2; the line sits 1 below the top.
    auto quads = Lay("ABCDEFGHIJ", 4);
    ASSERT_EQ(quads.size(), 10u);
    EXPECT_FLOAT_EQ(Top(quads[0]), 3);
    EXPECT_FLOAT_EQ(Bottom(quads[0]), 1);
    EXPECT_FLOAT_EQ(Left(quads[0]), 0);
    EXPECT_FLOAT_EQ(Right(quads[9]), 10);
}

TEST(LayoutText, SpreadThreeLinesTouchTopAndBottom) {
    // Three lines of up to 10 characters: cw = 0.5 (height: 4 / 3 / 2 = 0.667
    // would be wider), ch = 1; gap between lines (4 - 3) / 2.
    auto quads = Lay("ABCDEFGHIJKLMNOPQRST\nB\nC", 12);
    ASSERT_EQ(quads.size(), 22u);
    EXPECT_FLOAT_EQ(Top(quads[0]), 4);
    EXPECT_FLOAT_EQ(Top(quads[20]), 2.5f);
    EXPECT_FLOAT_EQ(Bottom(quads[21]), 0);
}

TEST(LayoutText, HorizontalPlacementOfAShortLine) {
    // Two lines so that ch = 2, cw = 1; the short line "AB" is 2 wide.
    struct Case { int format; float left; float secondLeft; };
    const Case cases[] = {{0, 0, 1}, {1, 4, 5}, {2, 8, 9}, {3, 0, 9}};
    for (const Case& c : cases) {
        auto quads = Lay("AB\nCD", c.format);
        ASSERT_EQ(quads.size(), 4u);
        EXPECT_FLOAT_EQ(Left(quads[0]), c.left) << c.format;
        EXPECT_FLOAT_EQ(Left(quads[1]), c.secondLeft) << c.format;
    }
}

TEST(LayoutText, BlockWithOneCharacterStaysLeft) {
    auto quads = Lay("X", 3);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_FLOAT_EQ(Left(quads[0]), 0);
    EXPECT_TRUE(std::isfinite(quads[0].Corner.x));
}

TEST(LayoutText, EmptySecondLineKeepsTwoLineHeights) {
    // "A" and "": ch = 2 (height 4 over two lines), so the one quad is 2 high.
    auto quads = Lay("A\r\n", 0);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_FLOAT_EQ(Top(quads[0]) - Bottom(quads[0]), 2);
    EXPECT_FLOAT_EQ(Top(quads[0]), 4);
}

TEST(LayoutText, BottomPlacement) {
    auto quads = Lay("ABCDEFGHIJ", 8);
    ASSERT_FALSE(quads.empty());
    EXPECT_FLOAT_EQ(Bottom(quads[0]), 0);
}

TEST(LayoutText, FontCellsOfCharacters) {
    struct Case { char c; int column; int row; };
    const Case cases[] = {{' ', 0, 0}, {'A', 1, 2}, {'z', 10, 5}, {'0', 0, 1}};
    for (const Case& c : cases) {
        auto quads = Lay(std::string(1, c.c), 0);
        ASSERT_EQ(quads.size(), 1u);
        EXPECT_FLOAT_EQ(quads[0].U0, (c.column + 0.05f) / 16) << c.c;
        EXPECT_FLOAT_EQ(quads[0].U1, (c.column + 0.95f) / 16) << c.c;
        EXPECT_FLOAT_EQ(quads[0].VBottom, (c.row + 1.0f) / 6) << c.c;
        EXPECT_FLOAT_EQ(quads[0].VTop, (c.row + 0.05f) / 6) << c.c;
    }
}

TEST(LayoutText, CharactersWithoutCellKeepTheirPlaceButDrawNothing) {
    auto quads = Lay("A\xE4" "B", 0);  // a letter with an accent between A and B
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_FLOAT_EQ(Left(quads[1]) - Left(quads[0]), 2 * (Right(quads[0]) - Left(quads[0])));
}

TEST(LayoutText, NothingToDrawIsNoError) {
    EXPECT_TRUE(Lay("", 5).empty());
    EXPECT_TRUE(LayoutText(kCorner, MenuVector{}, MenuVector{}, "A", kTall, 0).empty());
}

}  // namespace

// A text laid out once in its box's own frame and placed lands where laying
// it out in place puts it, for a box turned in space; the layout is kept
// until the text or the box's size changes.
TEST(LaidOutText, PlacedGlyphsMatchTheLayoutInPlace) {
    const MenuVector corner{1, 2, 3}, down{0, -3, 4}, across{6, 0, 0};
    LaidOutText laid;
    for (const char* text : {"OK", "Two\nlines", ""}) {
        const auto direct = LayoutText(corner, down, across, text, kTall, 5);
        const auto& local = laid.Layout(text, 6, 5, kTall, 5);
        ASSERT_EQ(local.size(), direct.size()) << text;
        for (std::size_t i = 0; i < direct.size(); ++i) {
            const GlyphQuad placed = Placed(local[i], corner, down, across);
            for (auto [a, b] : {std::pair{placed.Corner, direct[i].Corner},
                                std::pair{placed.Up, direct[i].Up},
                                std::pair{placed.Right, direct[i].Right}}) {
                EXPECT_NEAR(a.x, b.x, 1e-5) << text << " glyph " << i;
                EXPECT_NEAR(a.y, b.y, 1e-5) << text << " glyph " << i;
                EXPECT_NEAR(a.z, b.z, 1e-5) << text << " glyph " << i;
            }
            EXPECT_EQ(placed.Code, direct[i].Code);
            EXPECT_EQ(placed.U0, direct[i].U0);
            EXPECT_EQ(placed.VTop, direct[i].VTop);
        }
    }
    const GlyphQuad* kept = laid.Layout("OK", 6, 5, kTall, 5).data();
    EXPECT_EQ(laid.Layout("OK", 6, 5, kTall, 5).data(), kept);
    EXPECT_EQ(laid.Layout("OK", 3, 5, kTall, 5).size(), 2u);
}
