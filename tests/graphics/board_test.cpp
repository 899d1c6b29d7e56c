#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "platform/null_device.h"
#include "render/board_bench.h"
#include "render/spielfeld.h"
#include "temp_folder.h"

namespace {

// Four list files of three choices each, every choice its own picture.
class BoardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetDevice(&device);
    for (const char* list : {"whitefields", "blackfields", "grounds", "borders"}) {
      std::string lines;
      for (int i = 0; i < 3; ++i) {
        std::string file = std::string(list) + std::to_string(i) + ".bmp";
        folder.Picture(file, 0xFF000000u + i);
        lines += file + "\r\n";
      }
      folder.Text(std::string(list) + ".txt", lines);
    }
  }
  void TearDown() override { SetDevice(nullptr); }

  NullDevice device;
  TempFolder folder;
};

TEST_F(BoardTest, NewBoardUsesTheFirstLineOfEveryList) {
  SpielFeld board;
  EXPECT_EQ(board.WhiteIndex(), 0);
  EXPECT_EQ(board.BlackIndex(), 0);
  EXPECT_EQ(board.GroundIndex(), 0);
  EXPECT_EQ(board.BorderIndex(), 0);
  EXPECT_EQ(board.LightTexture()->Name(), "whitefields0.bmp");
  EXPECT_EQ(board.DarkTexture()->Name(), "blackfields0.bmp");
  EXPECT_EQ(board.GroundTexture()->Name(), "grounds0.bmp");
  EXPECT_EQ(board.WallTexture()->Name(), "borders0.bmp");
  EXPECT_EQ(board.LightTexture()->Width(), 128);
}

TEST_F(BoardTest, ChoosingOneListChangesOnlyThatTexture) {
  SpielFeld board;
  board.SetColorsByIndex(-1, -1, 2, -1);
  EXPECT_EQ(board.GroundIndex(), 2);
  EXPECT_EQ(board.GroundTexture()->Name(), "grounds2.bmp");
  EXPECT_EQ(board.WhiteIndex(), 0);
  EXPECT_EQ(board.WallTexture()->Name(), "borders0.bmp");

  board.SetColorsByIndex(-1, -1, -1, 1);
  EXPECT_EQ(board.BorderIndex(), 1);
  EXPECT_EQ(board.WallTexture()->Name(), "borders1.bmp");
  EXPECT_EQ(board.GroundIndex(), 2);
  EXPECT_EQ(board.GroundTexture()->Name(), "grounds2.bmp");
}

TEST_F(BoardTest, SquaresAlternateWithTheDarkOneAtTheCorner) {
  SpielFeld board;
  ASSERT_EQ(board.DarkSquares().size(), 192u);
  ASSERT_EQ(board.LightSquares().size(), 192u);
  // First dark square is (0, 0), first light square (0, 1): c runs first.
  const TexturedVertex& d = board.DarkSquares()[0];
  EXPECT_EQ(d.x, 0);
  EXPECT_EQ(d.z, 0);
  const TexturedVertex& l = board.LightSquares()[0];
  EXPECT_EQ(l.x, 0);
  EXPECT_EQ(l.z, 1);
  // (c+1, 0, r) of square (1, 0), the first light square of column 1, at index 24.
  const TexturedVertex& second = board.LightSquares()[24 + 1];
  EXPECT_EQ(second.x, 2);
  EXPECT_EQ(second.z, 0);
  EXPECT_FLOAT_EQ(second.tu, 0.25f);
  // Triangles (first, second, third) and (fourth, second, third).
  const auto& s = board.DarkSquares();
  EXPECT_EQ(s[4].x, s[1].x);
  EXPECT_EQ(s[5].z, s[2].z);
  for (const auto& v : s) EXPECT_EQ(v.y, 0);
}

TEST_F(BoardTest, DrawsDarkThenLightSquaresThenGroundAndWalls) {
  SpielFeld board;
  device.BeginScene();
  board.Draw();
  const auto& d = device.Draws();
  ASSERT_EQ(d.size(), 2u + 5u);
  EXPECT_EQ(d[0].texture, board.DarkTexture().get());
  EXPECT_EQ(d[0].primitiveCount, 64);
  EXPECT_EQ(d[1].texture, board.LightTexture().get());
  EXPECT_EQ(d[2].texture, board.GroundTexture().get());
  EXPECT_EQ(d[2].textured[0].y, -0.02f);  // just below the squares
  for (int wall = 3; wall < 7; ++wall) {
    EXPECT_EQ(d[wall].texture, board.WallTexture().get());
    float top = 0;
    for (const auto& v : d[wall].textured) top = std::max(top, v.y);
    EXPECT_FLOAT_EQ(top, 3.98f);
  }
}

TEST_F(BoardTest, BadChoicesNameTheFileAndLeaveTheBoardAlone) {
  SpielFeld board;
  folder.Text("borders.txt", "borders0.bmp\r\nnothere.bmp\r\n\r\n");
  struct Case {
    int16_t w, s, g, b;
    const char* named;
  };
  const Case cases[] = {
      {3, -1, -1, -1, "whitefields.txt"},  // past the last line
      {-1, 7, -1, -1, "blackfields.txt"},
      {-1, -1, -1, 1, "nothere.bmp"},      // a line naming a missing picture
      {-1, -1, -1, 2, "borders.txt"},      // an empty line
      {-1, -1, -5, -1, "grounds.txt"},
  };
  for (const Case& c : cases) {
    try {
      board.SetColorsByIndex(c.w, c.s, c.g, c.b);
      ADD_FAILURE() << c.named;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
    }
    EXPECT_EQ(board.WhiteIndex(), 0);
    EXPECT_EQ(board.BorderIndex(), 0);
    EXPECT_EQ(board.WallTexture()->Name(), "borders0.bmp");
  }
  std::filesystem::remove("grounds.txt");
  EXPECT_THROW(board.SetColorsByIndex(-1, -1, 1, -1), std::runtime_error);
}

TEST_F(BoardTest, BenchmarkDrawsTheBoardAndPrintsWhatItDrew) {
  std::ostringstream out;
  BoardBenchResult r = RunBoardBench(5, out);
  EXPECT_EQ(r.frames, 5);
  EXPECT_EQ(device.Presents(), 3 + 5);  // three frames to warm up
  // The null device keeps no picture: every frame is drawn.
  EXPECT_TRUE(std::regex_match(out.str(), std::regex("frames per second: [0-9.e+]+\n"
                                                     "milliseconds per frame: [0-9.e+-]+\n"
                                                     "frames: 5 - 5 drawn, 0 put back from the "
                                                     "kept picture\n")))
      << out.str();
  EXPECT_EQ(device.Draws().size(), 2u + 5u);  // the last frame: squares, ground and walls
}

}  // namespace
