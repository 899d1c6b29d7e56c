#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <regex>
#include <sstream>

#include "platform/null_device.h"
#include "render/board_bench.h"
#include "render/spielfeld.h"
#include "shell/camera.h"
#include "temp_folder.h"

namespace {

using Triangle = std::array<TexturedVertex, 3>;

// The ground's triangles, from whatever strips and lists carry its texture.
std::vector<Triangle> GroundTriangles(const SpielFeld& board) {
  std::vector<Triangle> out;
  for (const TexturedItem& item : board.Surroundings().TexturedItems()) {
    if (item.Texture != board.GroundTexture()) continue;
    for (size_t k = 0; k + 2 < item.Strip.size(); ++k)
      out.push_back({item.Strip[k], item.Strip[k + 1], item.Strip[k + 2]});
    for (size_t k = 0; k + 2 < item.List.size(); k += 3)
      out.push_back({item.List[k], item.List[k + 1], item.List[k + 2]});
  }
  return out;
}

// The ground triangles over the floor point (x, z), with the texture
// coordinates each gives it.
std::vector<std::array<float, 2>> GroundAt(const std::vector<Triangle>& ground, float x, float z) {
  std::vector<std::array<float, 2>> found;
  for (const Triangle& t : ground) {
    const float ax = t[1].x - t[0].x, az = t[1].z - t[0].z, bx = t[2].x - t[0].x,
                bz = t[2].z - t[0].z;
    const float det = ax * bz - az * bx;
    if (det == 0) continue;
    const float px = x - t[0].x, pz = z - t[0].z;
    const float s = (px * bz - pz * bx) / det, u = (ax * pz - az * px) / det;
    if (s < 0 || u < 0 || s + u > 1) continue;
    found.push_back({t[0].tu + s * (t[1].tu - t[0].tu) + u * (t[2].tu - t[0].tu),
                     t[0].tv + s * (t[1].tv - t[0].tv) + u * (t[2].tv - t[0].tv)});
  }
  return found;
}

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

// Nearer surfaces first, so that what they hide fails the depth test before
// it is shaded: no wall is ever hidden by the ground.
TEST_F(BoardTest, DrawsDarkThenLightSquaresThenWallsAndGround) {
  SpielFeld board;
  device.BeginScene();
  board.Draw();
  const auto& d = device.Draws();
  ASSERT_EQ(d.size(), 2u + 5u);
  EXPECT_EQ(d[0].texture, board.DarkTexture().get());
  EXPECT_EQ(d[0].primitiveCount, 64);
  EXPECT_EQ(d[1].texture, board.LightTexture().get());
  EXPECT_EQ(d[6].texture, board.GroundTexture().get());
  EXPECT_EQ(d[6].textured[0].y, -0.02f);  // just below the squares
  for (int wall = 2; wall < 6; ++wall) {
    EXPECT_EQ(d[wall].texture, board.WallTexture().get());
    float top = 0;
    for (const auto& v : d[wall].textured) top = std::max(top, v.y);
    EXPECT_FLOAT_EQ(top, 3.98f);
  }
}

// The ground is left out under the board but for a rim: every point of the
// floor around the board lies on exactly one ground triangle, textured as
// one quad over the whole floor would texture it, and no point well under
// the board does.
TEST_F(BoardTest, GroundCoversTheFloorAroundTheBoardOnce) {
  SpielFeld board;
  const std::vector<Triangle> ground = GroundTriangles(board);
  ASSERT_FALSE(ground.empty());
  for (const Triangle& t : ground)
    for (const TexturedVertex& v : t) EXPECT_EQ(v.y, -0.02f);
  const float in = kGroundUnderBoard, out = 8 - kGroundUnderBoard;
  // Points off every edge and seam (x - z is never 0, x + z never 8).
  for (float x = -2.97f; x < 11; x += 0.13f)
    for (float z = -2.91f; z < 11; z += 0.13f) {
      const auto found = GroundAt(ground, x, z);
      const bool underBoard = x > in && x < out && z > in && z < out;
      ASSERT_EQ(found.size(), underBoard ? 0u : 1u) << x << "," << z;
      if (underBoard) continue;
      EXPECT_NEAR(found[0][0], (x + 3) / 14, 1e-5f) << x << "," << z;
      EXPECT_NEAR(found[0][1], (z + 3) / 14, 1e-5f) << x << "," << z;
    }
}

// Wherever the eye may be, a ray that passes just beside an edge of the
// board reaches the ground on a ground triangle, also where it goes on
// under the board through the step between the squares and the ground.
TEST_F(BoardTest, NoEyeSeesUnderTheBoardPastTheGround) {
  SpielFeld board;
  const std::vector<Triangle> ground = GroundTriangles(board);
  using B = CameraBounds;
  struct Region {
    float low, high, bottom, top;
  };
  const Region regions[] = {{B::kInnerLow, B::kInnerHigh, B::kLowest, B::kWallTop},
                            {B::kOuterLow, B::kOuterHigh, B::kWallTop, B::kHighest}};
  int under = 0;
  for (const Region& r : regions)
    for (int i = 0; i <= 6; ++i)
      for (int j = 0; j <= 6; ++j)
        for (float y : {r.bottom, r.bottom + 1, r.top}) {
          const Vector3 eye{r.low + (r.high - r.low) * i / 6, y, r.low + (r.high - r.low) * j / 6};
          for (int k = 0; k <= 32; ++k) {
            const float along = 8.0f * k / 32;
            // Just outside each of the four edges, at the squares' height.
            const Vector3 beside[4] = {{along, 0, -1e-3f}, {along, 0, 8 + 1e-3f},
                                       {-1e-3f, 0, along}, {8 + 1e-3f, 0, along}};
            for (const Vector3& p : beside) {
              const float t = (eye.y + 0.02f) / (eye.y - p.y);
              const float x = eye.x + t * (p.x - eye.x), z = eye.z + t * (p.z - eye.z);
              if (x > 0 && x < 8 && z > 0 && z < 8) ++under;
              ASSERT_EQ(GroundAt(ground, x, z).size(), 1u)
                  << "from " << eye.x << "," << eye.y << "," << eye.z << " beside " << p.x << ","
                  << p.z << " to " << x << "," << z;
            }
          }
        }
  EXPECT_GT(under, 100);  // the step is seen through from many of them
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
