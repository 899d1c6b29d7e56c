// The pose sheet drawn in a real window (under xvfb-run): every figure's
// silhouette must stand where its square is, apart from its neighbours, and
// with the game's own data White's figures must be told from Black's at a
// glance. The pictures are kept beside the test program for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "figures/viewer.h"
#include "platform/png_file.h"
#include "platform/sdl/sdl_window.h"
#include "render/texture_table.h"
#include "tests/figures/army_fixture.h"
#include "tests/figures/pose_fixture.h"

namespace zv {
namespace {

constexpr uint32_t kBackground = 0xFF101418u;

bool IsBackground(uint32_t pixel) {
  const auto channel = [](uint32_t p, int shift) { return int((p >> shift) & 0xFF); };
  int difference = 0;
  for (int shift : {0, 8, 16}) difference += std::abs(channel(pixel, shift) - channel(kBackground, shift));
  return difference < 24;
}

// Non-background pixels in a small square around (x, y).
int FigurePixelsAround(const Image& image, int x, int y, int radius) {
  int count = 0;
  for (int dy = -radius; dy <= radius; ++dy)
    for (int dx = -radius; dx <= radius; ++dx) {
      const int px = x + dx, py = y + dy;
      if (px >= 0 && py >= 0 && px < image.width && py < image.height && !IsBackground(image.At(px, py)))
        ++count;
    }
  return count;
}

// A 640 x 360 window: pose sheets of 640 x 720.
std::unique_ptr<Window> OpenSheetWindow() {
  WindowOptions options;
  options.fullscreen = false;
  options.width = 640;
  options.height = 360;
  options.frameCap = false;
  return OpenWindow(options);
}

class PoseSheetTest : public GameFolderTest {
protected:
  void SetUp() override {
    artefacts_ = std::filesystem::current_path();
    GameFolderTest::SetUp();
    // The game's textures when the game folder has been assembled; plain
    // white figures otherwise.
    for (const char* name : {"gruen", "braun", "grau", "stdschwarz", "gelb", "hblau", "rot",
                             "hgruen", "stdweiss", "haut", "gruenbraun"}) {
      const std::filesystem::path source = std::filesystem::path(ZV_GAME_DIR) / (std::string(name) + ".bmp");
      if (std::filesystem::exists(source)) std::filesystem::copy_file(source, std::string(name) + ".bmp");
    }
    const std::string stand = "$P[stand]=rest\n$H[stand]=$F4,rest\n$B[stand]=$F1,rest\n"
                              "$R[stand]=$F256,rest\n$Q[stand]=$F7,rest\n$K[stand]=$F3,rest\n";
    std::vector<float> ridu = StandPoseValues();
    for (float v : {0.0f, 0.4f, -0.35f, 0.1f, 0.1f, -0.9f}) ridu.push_back(v);
    WriteFile("human-ridu.dat", stand + PoseLine("rest", StandPoseValues()));
    WriteFile("ridu-human.dat", stand + PoseLine("rest", ridu));

    window_ = OpenSheetWindow();
  }
  void TearDown() override {
    ShutdownDirectX();
    window_.reset();
    GameFolderTest::TearDown();
  }
  std::filesystem::path artefacts_;
  std::unique_ptr<Window> window_;
};

TEST_F(PoseSheetTest, EveryFigureStandsOnItsSquare) {
  for (const char* name : {"human-ridu", "ridu-human"}) {
    SCOPED_TRACE(name);
    const Image sheet = RenderPoseSheet(name);
    WritePngFile((artefacts_ / ("pose_sheet_" + std::string(name) + ".png")).string(), sheet);
    ASSERT_EQ(sheet.width, 640);
    ASSERT_EQ(sheet.height, 720);
    const std::vector<SheetSpot> spots = PoseSheetSpots(640, 360);
    ASSERT_EQ(spots.size(), 12u);
    for (size_t i = 0; i < spots.size(); ++i) {
      EXPECT_GT(FigurePixelsAround(sheet, spots[i].x, spots[i].y, 3), 40)
          << "no figure at spot " << i << " (" << spots[i].x << "," << spots[i].y << ")";
      // Between two neighbours of a row, at the height of the bodies, there
      // is room: the figures stand on their own squares.
      if (i % 6 != 5) {
        const int between = (spots[i].x + spots[i + 1].x) / 2;
        EXPECT_LT(FigurePixelsAround(sheet, between, spots[i].y - 10, 2), 3)
            << "figures " << i << " and " << i + 1 << " run into each other";
      }
    }
    // Nothing but background in the corners and high above the heads.
    for (int y : {2, 362})
      for (int x : {2, 320, 637}) EXPECT_TRUE(IsBackground(sheet.At(x, y))) << x << "," << y;
  }
}

TEST_F(PoseSheetTest, StripShowsTheMove) {
  WriteFile("walker-ridu.dat", "");  // not an army: refused
  EXPECT_THROW(RenderStrip("walker-ridu", "start"), std::exception);

  std::string data = "$P[start]#1=rest\n$P[walk](1)#1=$V0.5,rest,$V0.5,rest,$V0.5,rest,$V0.5\n"
                     "$P[end]#1=rest\n";
  data += PoseLine("rest", StandPoseValues());
  WriteFile("human-human.dat", data);
  const Image strip = RenderStrip("human-human", "start,walk(1),end", 4);
  WritePngFile((artefacts_ / "strip_human-human.png").string(), strip);
  ASSERT_EQ(strip.width, 4 * (640 / 3));
  // The figure walks to the right across the strip's cells (seen from its
  // left): its silhouette's middle moves on from cell to cell.
  std::vector<double> centres;
  const int cw = 640 / 3;
  for (int cell = 0; cell < 4; ++cell) {
    double sum = 0;
    int count = 0;
    for (int y = 0; y < strip.height; ++y)
      for (int x = 0; x < cw; ++x)
        if (!IsBackground(strip.At(cell * cw + x, y))) sum += x, ++count;
    ASSERT_GT(count, 50) << "cell " << cell << " is empty";
    centres.push_back(sum / count);
  }
  EXPECT_GT(std::abs(centres[3] - centres[0]), 20);
}

// The game folder's own textures and army data, seen in a real window.
class GamePoseSheetTest : public ::testing::Test {
protected:
  void SetUp() override {
    artefacts_ = std::filesystem::current_path();
    previous_ = artefacts_;
    std::filesystem::current_path(ZV_GAME_DIR);
    window_ = OpenSheetWindow();
  }
  void TearDown() override {
    ShutdownDirectX();
    window_.reset();
    std::filesystem::current_path(previous_);
  }
  Image Sheet(const std::string& name, const std::string& picture) {
    const Image sheet = RenderPoseSheet(name);
    WritePngFile((artefacts_ / picture).string(), sheet);
    return sheet;
  }
  std::filesystem::path artefacts_, previous_;
  std::unique_ptr<Window> window_;
};

double Luminance(uint32_t pixel) {
  return 0.299 * ((pixel >> 16) & 0xFF) + 0.587 * ((pixel >> 8) & 0xFF) + 0.114 * (pixel & 0xFF);
}

// Mean luminance of the figures' pixels in rows [y0, y1).
double MeanFigureLuminance(const Image& image, int y0, int y1) {
  double sum = 0;
  int count = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = 0; x < image.width; ++x)
      if (!IsBackground(image.At(x, y))) sum += Luminance(image.At(x, y)), ++count;
  EXPECT_GT(count, 2000) << "hardly any figure drawn in rows " << y0 << " to " << y1;
  return count ? sum / count : 0;
}

TEST_F(GamePoseSheetTest, WhiteIsLightAndBlackDarkInEveryPairing) {
  for (const char* name : {"human-human", "human-ridu", "ridu-human", "ridu-ridu"}) {
    SCOPED_TRACE(name);
    const Image sheet = Sheet(name, "sides_" + std::string(name) + ".png");
    ASSERT_EQ(sheet.height, 720);
    const double white = MeanFigureLuminance(sheet, 0, 360);
    const double black = MeanFigureLuminance(sheet, 360, 720);
    std::cout << name << ": White's figures " << white << ", Black's " << black << "\n";
    EXPECT_GT(white, 150) << "White's figures look light";
    EXPECT_LT(black, 90) << "Black's figures look dark";
    EXPECT_GT(white - black, 80);
  }
}

// Captures as the game plays them, kept as pictures to look at: from the
// second blow the victim falls on its own square and sinks away, so the
// last picture shows the attacker alone.
TEST_F(GamePoseSheetTest, CapturedFiguresFallAndSinkAway) {
  struct {
    const char* name;
    int attacker, victim, number;
  } const cases[] = {{"human-ridu", 4, 1, 0}, {"ridu-human", 5, 3, 1}, {"human-human", 5, 4, 1},
                     {"ridu-ridu", 6, 2, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Image strip = RenderCapture(c.name, c.attacker, c.victim, c.number, 6);
    WritePngFile((artefacts_ / ("capture_" + std::string(c.name) + ".png")).string(), strip);
    const int cw = strip.width / 6;
    const auto figurePixels = [&](int cell) {
      int count = 0;
      for (int y = 0; y < strip.height; ++y)
        for (int x = 0; x < cw; ++x) count += !IsBackground(strip.At(cell * cw + x, y));
      return count;
    };
    // The square edges and the attacker stay; the victim is gone by the end.
    EXPECT_LT(figurePixels(5), figurePixels(0));
  }
}

// Seen as the player sees them, every piece type of an army has an outline
// of its own: above the waist (the upper half of each cell: headgear, arms,
// weapons, shield) each pair of the six figures differs in a good part of
// the pixels they cover, in both colours.
TEST_F(GamePoseSheetTest, EveryPieceHasItsOwnOutline) {
  for (const char* army : {"human", "ridu"}) {
    SCOPED_TRACE(army);
    const std::string name = std::string(army) + "-" + army;
    const Image sheet = RenderPieceSheet(name);
    WritePngFile((artefacts_ / ("pieces_" + std::string(army) + ".png")).string(), sheet);
    const int cw = sheet.width / 6, ch = sheet.height / 2, upper = ch / 2;
    ASSERT_EQ(cw, 640 / 3);
    for (int row = 0; row < 2; ++row) {
      std::vector<std::vector<bool>> masks(6, std::vector<bool>(size_t(cw) * upper));
      for (int piece = 0; piece < 6; ++piece) {
        int covered = 0;
        for (int y = 0; y < upper; ++y)
          for (int x = 0; x < cw; ++x) {
            const bool figure = !IsBackground(sheet.At(piece * cw + x, row * ch + y));
            masks[piece][size_t(y) * cw + x] = figure;
            covered += figure;
          }
        EXPECT_GT(covered, 1000) << "piece " << piece << " row " << row << " hardly drawn";
      }
      for (int a = 0; a < 6; ++a)
        for (int b = a + 1; b < 6; ++b) {
          int both = 0, either = 0;
          for (size_t i = 0; i < masks[a].size(); ++i) {
            both += masks[a][i] && masks[b][i];
            either += masks[a][i] || masks[b][i];
          }
          const double differing = 1 - double(both) / std::max(either, 1);
          std::cout << army << " row " << row << " pieces " << a << "," << b << ": " << differing
                    << "\n";
          EXPECT_GT(differing, 0.15) << "pieces " << a << " and " << b << " in row " << row;
        }
    }
  }
}

}  // namespace
}  // namespace zv
