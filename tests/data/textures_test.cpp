// Pictures of the game folder: the texture table, the board textures of the
// four lists, the menu pictures and the font sheet. Each decodes with the
// game's own BMP reader and has the size and look its use needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "game_folder.h"
#include "platform/bmp_file.h"
#include "platform/device.h"
#include "render/texture_table.h"

namespace datacheck {
namespace {

struct Mean {
  double r = 0, g = 0, b = 0;
};

Mean MeanColour(const Image& image, int x0, int y0, int x1, int y1) {
  Mean m;
  const double n = double(x1 - x0) * (y1 - y0);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const uint32_t p = image.At(x, y);
      m.r += ((p >> 16) & 255) / n, m.g += ((p >> 8) & 255) / n, m.b += (p & 255) / n;
    }
  return m;
}

Mean MeanColour(const Image& image) { return MeanColour(image, 0, 0, image.width, image.height); }

// Every texture of the table in the colour its name and colour index say.
TEST(GameTextureTable, EveryTextureHasItsSizeAndColour) {
  struct Case {
    const char* file;
    int size;
    Mean colour;  // roughly: each channel within 45
  };
  const Case cases[] = {
      {"gruen.bmp", 128, {45, 120, 55}},      {"braun.bmp", 128, {66, 43, 27}},
      {"grau.bmp", 128, {168, 170, 175}},     {"stdschwarz.bmp", 2, {15, 15, 15}},
      {"gelb.bmp", 128, {225, 185, 60}},      {"hblau.bmp", 128, {90, 150, 230}},
      {"rot.bmp", 128, {210, 65, 50}},        {"hgruen.bmp", 128, {115, 210, 100}},
      {"stdweiss.bmp", 2, {245, 245, 245}},   {"haut.bmp", 128, {232, 190, 156}},
      {"gruenbraun.bmp", 128, {102, 100, 46}},
      // The figures' side colours: White's light, Black's dark.
      {"tuchhell.bmp", 64, {216, 222, 232}},  {"tuchdunkel.bmp", 64, {44, 46, 60}},
      {"haarhell.bmp", 64, {214, 188, 124}},  {"haardunkel.bmp", 64, {42, 31, 24}},
      {"riduhell.bmp", 64, {178, 218, 160}},  {"ridudunkel.bmp", 64, {30, 69, 38}},
      {"metallhell.bmp", 64, {220, 224, 230}}, {"metalldunkel.bmp", 64, {60, 64, 74}},
      {"goldhell.bmp", 64, {244, 206, 72}},   {"golddunkel.bmp", 64, {156, 110, 28}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const auto path = GameDir() / c.file;
    EXPECT_EQ(ReadBmpHeader(path).bits, 24);
    const Image image = ReadBmpFile(path.string());
    EXPECT_EQ(image.width, c.size);
    EXPECT_EQ(image.height, c.size);
    const Mean m = MeanColour(image);
    EXPECT_NEAR(m.r, c.colour.r, 45);
    EXPECT_NEAR(m.g, c.colour.g, 45);
    EXPECT_NEAR(m.b, c.colour.b, 45);
  }
}

// The game's own start-up loading of the table works with these files, and
// the colour indices reach the textures.
TEST(GameTextureTable, LoadsThroughTheGamesTable) {
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(GameDir());
  EXPECT_NO_THROW(LoadTextures());
  for (int16_t index : {0, 2, 6, 7, 9, 10, 12, 14, 15}) EXPECT_TRUE(TextureByColorIndex(index)) << index;
  for (const char* side : {"tuchhell.bmp", "ridudunkel.bmp", "golddunkel.bmp"})
    EXPECT_TRUE(TextureByFileName(side)) << side;
  ShutdownDirectX();
  std::filesystem::current_path(previous);
}

// Board lists: at least four choices each, every line a picture that loads,
// squares square (one picture spans the board), walls twice as high as wide
// (one tile is 2 squares wide and 4 high), and light squares lighter than
// dark ones so the board reads as a chessboard with any pair.
TEST(GameBoardLists, EveryChoiceLoadsWithTheShapeOfItsSurface) {
  struct Case {
    const char* list;
    double aspect;  // height / width
  };
  double darkest_light = 255, lightest_dark = 0;
  for (const Case& c : {Case{"whitefields.txt", 1}, Case{"blackfields.txt", 1}, Case{"grounds.txt", 1},
                        Case{"borders.txt", 2}}) {
    SCOPED_TRACE(c.list);
    const auto lines = ReadLines(GameDir() / c.list);
    EXPECT_GE(lines.size(), 4u);
    for (const std::string& file : lines) {
      SCOPED_TRACE(file);
      ASSERT_FALSE(file.empty());
      EXPECT_EQ(ReadBmpHeader(GameDir() / file).bits, 24);
      const Image image = ReadBmpFile((GameDir() / file).string());
      EXPECT_DOUBLE_EQ(double(image.height) / image.width, c.aspect);
      EXPECT_GE(image.width, 128);
      const Mean m = MeanColour(image);
      const double lightness = (m.r + m.g + m.b) / 3;
      if (std::string(c.list) == "whitefields.txt") darkest_light = std::min(darkest_light, lightness);
      if (std::string(c.list) == "blackfields.txt") lightest_dark = std::max(lightest_dark, lightness);
    }
  }
  EXPECT_GT(darkest_light - lightest_dark, 60);
}

// A wall tile repeats seven times along a wall: where its right edge meets
// its left edge, the step must be no larger than between any two
// neighbouring columns inside the tile (joints between stones included).
TEST(GameBoardLists, WallTilesRepeatWithoutSeam) {
  for (const std::string& file : ReadLines(GameDir() / "borders.txt")) {
    SCOPED_TRACE(file);
    const Image image = ReadBmpFile((GameDir() / file).string());
    const auto step = [&](int a, int b) {
      double sum = 0;
      for (int y = 0; y < image.height; ++y)
        for (int shift : {0, 8, 16})
          sum += std::abs(int((image.At(a, y) >> shift) & 255) - int((image.At(b, y) >> shift) & 255));
      return sum / image.height;
    };
    double inner = 0;
    for (int x = 0; x + 1 < image.width; ++x) inner = std::max(inner, step(x, x + 1));
    EXPECT_LE(step(image.width - 1, 0), inner * 1.05);
  }
}

TEST(GameMenuPictures, SizesFitTheirWidgets) {
  struct Case {
    const char* file;
    int width, height;
  };
  for (const Case& c : {Case{"mmain.bmp", 1024, 64}, Case{"button.bmp", 512, 64}, Case{"slider.bmp", 460, 64},
                        Case{"check.bmp", 128, 64}, Case{"list.bmp", 512, 128}, Case{"panel.bmp", 256, 256},
                        Case{"intro.bmp", 1024, 512}}) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(ReadBmpHeader(GameDir() / c.file).bits, 24);
    const Image image = ReadBmpFile((GameDir() / c.file).string());
    EXPECT_EQ(image.width, c.width);
    EXPECT_EQ(image.height, c.height);
  }
  // The slider is laid out in 115 columns.
  EXPECT_EQ(ReadBmpFile((GameDir() / "slider.bmp").string()).width % 115, 0);
}

// The check box shows its left half unticked and its right half ticked; the
// slider's knob (0.85..0.99 of the width) stands out from its track.
TEST(GameMenuPictures, CheckHalvesAndSliderKnobDiffer) {
  const Image check = ReadBmpFile((GameDir() / "check.bmp").string());
  const Mean off = MeanColour(check, 0, 0, check.width / 2, check.height);
  const Mean on = MeanColour(check, check.width / 2, 0, check.width, check.height);
  EXPECT_GT(on.r + on.g + on.b - (off.r + off.g + off.b), 30);

  const Image slider = ReadBmpFile((GameDir() / "slider.bmp").string());
  const int w = slider.width;
  const Mean knob = MeanColour(slider, int(0.85 * w) + 1, 0, int(0.99 * w), slider.height);
  const Mean track = MeanColour(slider, 0, 0, w * 95 / 115, slider.height);
  EXPECT_GT(knob.r + knob.g + knob.b - (track.r + track.g + track.b), 150);
}

// The font sheet: 16 x 6 cells for the codes 32 to 127. Every printable
// character has ink in its cell, the blank has none, and no ink lies where
// the menu cuts the cell (outside 5%..95% of its width, above 5% of its
// height), where it would be lost.
TEST(GameFontSheet, EveryCharacterSitsInTheDrawnPartOfItsCell) {
  const auto path = GameDir() / "letter.bmp";
  EXPECT_EQ(ReadBmpHeader(path).bits, 24);
  const Image font = ReadBmpFile(path.string());
  ASSERT_EQ(font.width % 16, 0);
  ASSERT_EQ(font.height % 6, 0);
  const int cw = font.width / 16, ch = font.height / 6;
  const uint32_t ground = font.At(0, 0);
  const auto ink = [&](int x, int y) {
    const uint32_t p = font.At(x, y);
    int diff = 0;
    for (int shift : {0, 8, 16}) diff += std::abs(int((p >> shift) & 255) - int((ground >> shift) & 255));
    return diff > 40;
  };
  for (int code = 32; code < 127; ++code) {
    SCOPED_TRACE(code);
    const int x0 = (code - 32) % 16 * cw, y0 = (code - 32) / 16 * ch;
    int inside = 0, outside = 0;
    for (int y = 0; y < ch; ++y)
      for (int x = 0; x < cw; ++x) {
        const bool drawn = x >= 0.05 * cw && x < 0.95 * cw && y >= 0.05 * ch;
        (drawn ? inside : outside) += ink(x0 + x, y0 + y);
      }
    EXPECT_EQ(outside, 0);
    if (code == 32) {
      EXPECT_EQ(inside, 0);
    } else {
      EXPECT_GT(inside, 0);
    }
  }
}

}  // namespace
}  // namespace datacheck
