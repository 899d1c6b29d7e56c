#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "gl_window_environment.h"
#include "input/mouse_cursor.h"
#include "platform/bmp_file.h"
#include "render/flat_shapes.h"
#include "render/spielfeld.h"
#include "render/texture_table.h"
#include "render/tube.h"

namespace {

constexpr uint32_t kDark = 0xFF2040C0u;
constexpr uint32_t kLight = 0xFFE0C040u;
constexpr uint32_t kGround = 0xFF20A020u;
constexpr uint32_t kWallTop = 0xFFF0F0F0u;
constexpr uint32_t kWallBottom = 0xFFC02020u;
constexpr uint32_t kFog = 0xFFC8C8C8u;
constexpr uint32_t kPointer = 0xFFFF00FFu;  // "gelb.bmp", the pointer's style 1, in a colour seen nowhere else
constexpr float kFogStart = 8, kFogEnd = 32;

struct Camera {
  Vector3 eye;
  float alpha, beta;  // heading and pitch, degrees
  Vector3 Direction() const {
    float a = alpha * 3.14159265358979f / 180, b = beta * 3.14159265358979f / 180;
    return {std::sin(a) * std::cos(b), std::sin(b), std::cos(a)};
  }
};
const Camera kResetView{{4, 2, -6}, 0, 0};
const Camera kWhiteView{{4, 7.2495832f, -4.5504217f}, 0, -45};

// The test textures and list files in a folder of their own, made current
// while the board loads them.
class BoardRenderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = std::filesystem::temp_directory_path() / "zv_render_gl_fixture";
    std::filesystem::create_directories(folder_);
    auto previous = std::filesystem::current_path();
    std::filesystem::current_path(folder_);
    WriteBmpFile("dark.bmp", Image(8, 8, kDark));
    WriteBmpFile("light.bmp", Image(8, 8, kLight));
    WriteBmpFile("ground.bmp", Image(8, 8, kGround));
    Image wall(8, 8, kWallTop);
    for (int y = 4; y < 8; ++y)
      for (int x = 0; x < 8; ++x) wall.At(x, y) = kWallBottom;
    WriteBmpFile("wall.bmp", wall);
    for (const char* f : {"gruen.bmp", "braun.bmp", "grau.bmp", "stdschwarz.bmp", "hblau.bmp",
                          "rot.bmp", "hgruen.bmp", "stdweiss.bmp", "haut.bmp", "gruenbraun.bmp"})
      WriteBmpFile(f, Image(2, 2, 0xFF808080u));
    WriteBmpFile("gelb.bmp", Image(2, 2, kPointer));
    std::ofstream("whitefields.txt") << "light.bmp\r\n";
    std::ofstream("blackfields.txt") << "dark.bmp\r\n";
    std::ofstream("grounds.txt") << "ground.bmp\r\n";
    std::ofstream("borders.txt") << "wall.bmp\r\n";
    LoadTextures();
    board_ = new SpielFeld;
    std::filesystem::current_path(previous);
    SetFog(kFogStart, kFogEnd, static_cast<int32_t>(kFog & 0xFFFFFF), 0.004f);
  }
  static void TearDownTestSuite() {
    delete board_;
    ShutdownDirectX();
    std::filesystem::remove_all(folder_);
  }

  // Draws one frame from `camera` (with `extra` drawn after the board) and
  // returns it as read back before presenting.
  // With `asBackdrop` the board is drawn as the frame's backdrop, as the
  // game draws it.
  template <typename Extra>
  Image Render(const Camera& camera, Extra extra, bool withBoard = true, bool asBackdrop = false) {
    Device& d = TheDevice();
    Vector3 e = camera.eye, dir = camera.Direction();
    SetCamera(e, {e.x + dir.x, e.y + dir.y, e.z + dir.z});
    d.Clear(0xFF000000u, 1.0f);
    d.BeginScene();
    d.SetVertexFormat(VertexFormat::Textured);
    if (asBackdrop) d.BeginBackdrop();
    if (withBoard) board_->Draw();
    if (asBackdrop) d.EndBackdrop();
    extra();
    d.EndScene();
    Image frame = d.ReadFrame();
    GlWindowEnvironment::TheWindow().Present();
    return frame;
  }
  Image Render(const Camera& camera) {
    return Render(camera, [] {});
  }

  static void ExpectColorAt(const Image& frame, Pixel p, uint32_t expected, const char* what,
                            int tolerance = 4) {
    ASSERT_TRUE(p.x >= 0 && p.y >= 0 && p.x < frame.width && p.y < frame.height)
        << what << " off screen at " << p.x << "," << p.y;
    uint32_t got = frame.At(p.x, p.y);
    EXPECT_LE(ColorDistance(got, expected), tolerance)
        << what << " at pixel " << p.x << "," << p.y << ": " << Hex(got) << " instead of "
        << Hex(expected);
  }

  static inline std::filesystem::path folder_;
  static inline SpielFeld* board_ = nullptr;
};

// From the start view the eye stands 3 units behind the near wall (z = -3)
// and sees its back: no fog that close, and the picture stands upright.
TEST_F(BoardRenderTest, ResetViewShowsTheNearWallUpright) {
  Image frame = Render(kResetView);
  SaveArtefact(frame, "render_reset_view.png");
  const Device& d = TheDevice();
  EXPECT_EQ(d.BackBufferWidth(), 1280);
  EXPECT_NEAR(EyeDepth(d, {4, 1, -3}), 3, 1e-5);
  for (float x : {3.0f, 4.0f, 5.0f}) {
    ExpectColorAt(frame, ProjectToPixel(d, {x, 1.0f, -3}), kWallBottom, "lower near wall");
    ExpectColorAt(frame, ProjectToPixel(d, {x, 3.0f, -3}), kWallTop, "upper near wall");
  }
}

// The white player's view: squares, the ground beyond the board and the far
// wall, 16 units away and so partly fogged.
TEST_F(BoardRenderTest, WhiteViewShowsSquaresGroundAndFoggedWall) {
  Image frame = Render(kWhiteView);
  SaveArtefact(frame, "render_white_view.png");
  const Device& d = TheDevice();
  Pixel dark = ProjectToPixel(d, {0.85f, 0, 0.5f});  // the square's visible right part
  Pixel light = ProjectToPixel(d, {1.5f, 0, 0.5f});
  EXPECT_LT(dark.x, light.x) << "square (0, 0) must be left of (1, 0) seen from White's side";
  for (auto [point, color, what] :
       {std::tuple{Vector3{0.85f, 0, 0.5f}, kDark, "square (0, 0)"},
        std::tuple{Vector3{1.5f, 0, 0.5f}, kLight, "square (1, 0)"},
        std::tuple{Vector3{3.5f, 0, 3.5f}, kDark, "square (3, 3)"},
        std::tuple{Vector3{4.5f, 0, 7.5f}, kLight, "square (4, 7)"},
        std::tuple{Vector3{4, -0.02f, 9.8f}, kGround, "ground beyond the board"},
        std::tuple{Vector3{4, 0.8f, 11}, kWallBottom, "lower far wall"},
        std::tuple{Vector3{4, 3.2f, 11}, kWallTop, "upper far wall"}}) {
    ExpectColorAt(frame, ProjectToPixel(d, point),
                  Fogged(color, kFog, kFogStart, kFogEnd, EyeDepth(d, point)), what);
  }
  EXPECT_GT(EyeDepth(d, {4, 0.8f, 11}), 16);
  EXPECT_GT(ProjectToPixel(d, {1.5f, 0, 0.5f}).y, ProjectToPixel(d, {1.5f, 0, 7.5f}).y);
}

TEST_F(BoardRenderTest, DistantGeometryFadesIntoTheFog) {
  DrawFieldCollection far = MakeQuad({-40, -20, 34}, {0, 40, 0}, {88, 0, 0}, nullptr, 0, 0, 1, 1);
  DrawFieldCollection mid = MakeQuad({3, 1, 14}, {0, 2, 0}, {2, 0, 0}, nullptr, 0, 0, 1, 1);
  Image frame = Render(kResetView, [&] {
    far.Draw();
    mid.Draw();
  }, false);
  SaveArtefact(frame, "render_fog.png");
  const Device& d = TheDevice();
  // Untextured surfaces are white; at depth 40 nothing of it is left, at
  // depth 20 half.
  ExpectColorAt(frame, ProjectToPixel(d, {-10, 10, 34}), kFog, "quad at depth 40", 2);
  ExpectColorAt(frame, ProjectToPixel(d, {4, 2, 14}),
                Fogged(0xFFFFFFFFu, kFog, kFogStart, kFogEnd, 20), "quad at depth 20", 2);
  ExpectColorAt(frame, {5, 5}, Fogged(0xFFFFFFFFu, kFog, kFogStart, kFogEnd, 40), "corner", 2);
}

// Width and height in pixels of the square whose middle lands at `p`: the
// run of its colour (fogged alike all over) through that point, across and
// down.
Pixel SquareSize(const Image& frame, Pixel p) {
  const uint32_t colour = frame.At(p.x, p.y);
  auto dark = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < frame.width && y < frame.height &&
           ColorDistance(frame.At(x, y), colour) <= 8;
  };
  int left = p.x, right = p.x, top = p.y, bottom = p.y;
  while (dark(left - 1, p.y)) --left;
  while (dark(right + 1, p.y)) ++right;
  while (dark(p.x, top - 1)) --top;
  while (dark(p.x, bottom + 1)) ++bottom;
  return {right - left + 1, bottom - top + 1};
}

// Resizes the test's window as a window manager would and waits until the
// device's picture has followed.
void ResizeWindow(int width, int height) {
  const std::string command = "xdotool search --name '^Zorvane$' windowsize --sync " +
                              std::to_string(width) + " " + std::to_string(height);
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  WindowEvent ignored;
  while (TheDevice().BackBufferWidth() != width || TheDevice().BackBufferHeight() != height) {
    ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the picture kept its size";
    while (GlWindowEnvironment::TheWindow().PollEvent(ignored)) {
    }
  }
}

// Looked at from straight above, a board square is as wide as high on the
// screen, on a 16:9 window as on a 4:3 one, and a window resized to another
// shape follows at once. The field of view up and down stays, so the square
// keeps its size in pixels too; the wider window shows more to the sides.
TEST_F(BoardRenderTest, SquaresStaySquareOnEveryShapeOfWindow) {
  auto topDown = [&](const char* artefact) {
    Device& d = TheDevice();
    SetCamera({4, 12, 4}, {4, 0, 4.05f});
    d.Clear(0xFF000000u, 1.0f);
    d.BeginScene();
    d.SetVertexFormat(VertexFormat::Textured);
    board_->Draw();
    d.EndScene();
    Image frame = d.ReadFrame();
    GlWindowEnvironment::TheWindow().Present();
    SaveArtefact(frame, artefact);
    return SquareSize(frame, ProjectToPixel(d, {3.5f, 0, 3.5f}));
  };
  const Pixel wide = topDown("render_square_16x9.png");
  EXPECT_GT(wide.x, 40);
  EXPECT_NEAR(wide.x, wide.y, 2);

  ResizeWindow(960, 720);
  const Pixel four = topDown("render_square_4x3.png");
  EXPECT_NEAR(four.x, four.y, 2);
  EXPECT_NEAR(four.y, wide.y, 2);

  ResizeWindow(1280, 720);
  const Pixel back = topDown("render_square_16x9_again.png");
  EXPECT_NEAR(back.x, back.y, 2);
  EXPECT_NEAR(back.x, wide.x, 1);
}

TEST_F(BoardRenderTest, BoardKeptOnTheDeviceLooksTheSameAsStreamed) {
  Image first = Render(kWhiteView);
  Render(kWhiteView);
  Image third = Render(kWhiteView);
  size_t differing = 0;
  for (size_t i = 0; i < first.pixels.size(); ++i) differing += first.pixels[i] != third.pixels[i];
  EXPECT_EQ(differing, 0u);
}

// A figure kept on the device draws its strips under one texture in one
// call: the picture stays the same to the pixel as when it was streamed.
TEST_F(BoardRenderTest, FigureKeptOnTheDeviceLooksTheSameAsStreamed) {
  Image stripes(8, 8, 0xFF3060A0u), checks(8, 8, 0xFFA05020u);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      if (y % 2) stripes.At(x, y) = 0xFFE0E0E0u;
      if ((x + y) % 2) checks.At(x, y) = 0xFF202020u;
    }
  TextureRef a = TheDevice().CreateTexture(BuildMipChain(stripes), "stripes");
  TextureRef b = TheDevice().CreateTexture(BuildMipChain(checks), "checks");
  DrawFieldCollection figure;
  for (int part = 0; part < 12; ++part) {
    const float x = 3.5f + 0.1f * part, y = 0.2f * part;
    AddTube(figure, {x, y, 2}, 0.3f, {x + 0.2f, y + 0.2f, 2.2f}, 0.25f, part % 3 == 2 ? b : a, 8, 6);
  }
  const Camera close{{4, 1.5f, -1}, 0, -10};
  auto draw = [&] { figure.Draw(); };
  Image streamed = Render(close, draw, false);
  Render(close, draw, false);
  Image kept = Render(close, draw, false);
  SaveArtefact(kept, "render_kept_figure.png");
  size_t differing = 0, drawn = 0;
  for (size_t i = 0; i < streamed.pixels.size(); ++i) {
    differing += streamed.pixels[i] != kept.pixels[i];
    drawn += streamed.pixels[i] != 0xFF000000u;
  }
  EXPECT_GT(drawn, 20000u);
  EXPECT_EQ(differing, 0u);
}

// A texture always drawn larger than its pixels keeps only its top level:
// it looks the same to the pixel as with its whole mip chain.
TEST_F(BoardRenderTest, EnlargedTextureLooksTheSameWithoutItsSmallerLevels) {
  Image checks(8, 8, 0xFF3060A0u);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      if ((x + y) % 2) checks.At(x, y) = 0xFFE0C040u;
  Image pictures[2];
  for (TextureUse use : {TextureUse::AnySize, TextureUse::AlwaysEnlarged}) {
    TextureRef texture = TheDevice().CreateTexture(BuildMipChain(checks), "checks", use);
    DrawFieldCollection quad = MakeQuad({1, 0.01f, 1}, {0, 0, 6}, {6, 0, 0}, texture, 0, 0, 1, 1);
    pictures[static_cast<int>(use)] = Render(kWhiteView, [&] { quad.Draw(); }, false);
  }
  SaveArtefact(pictures[1], "render_enlarged_texture.png");
  size_t differing = 0, drawn = 0;
  for (size_t i = 0; i < pictures[0].pixels.size(); ++i) {
    differing += pictures[0].pixels[i] != pictures[1].pixels[i];
    drawn += pictures[1].pixels[i] != 0xFF000000u;
  }
  EXPECT_GT(drawn, 100000u);
  EXPECT_EQ(differing, 0u);
}

// A backdrop drawn alike frame after frame is soon kept and then put back
// instead of drawn: colour and depth as drawn (a square below the board stays
// hidden, one above it shows), and a turned camera draws it anew. Its first
// frame, not kept, goes straight into the window and looks the same, up to
// the rounding of the window's colour format.
TEST_F(BoardRenderTest, KeptBackdropComesBackWithItsColourAndDepth) {
  DrawFieldCollection below = MakeQuad({2, -0.5f, 2}, {0, 0, 4}, {4, 0, 0}, nullptr, 0, 0, 1, 1);
  DrawFieldCollection above = MakeQuad({3, 0.5f, 1}, {0, 0, 1}, {1, 0, 0}, nullptr, 0, 0, 1, 1);
  auto extra = [&] {
    below.Draw();
    above.Draw();
  };
  Device& d = TheDevice();
  Camera turned = kWhiteView;
  turned.alpha = 1;
  Render(turned, extra, true, true);  // whatever was kept before is left behind
  const int keptBefore = d.BackdropsKept(), restoredBefore = d.BackdropsRestored();
  Image unkept = Render(kWhiteView, extra, true, true);
  ASSERT_EQ(d.BackdropsKept(), keptBefore);
  Image drawn;
  for (int frame = 0; frame < 6 && d.BackdropsKept() == keptBefore; ++frame)
    drawn = Render(kWhiteView, extra, true, true);
  ASSERT_EQ(d.BackdropsKept(), keptBefore + 1);
  Image restored = Render(kWhiteView, extra, true, true);
  ASSERT_EQ(d.BackdropsRestored(), restoredBefore + 1);
  SaveArtefact(restored, "render_backdrop_restored.png");
  // A texture drawn smaller than its pixels is sampled from one mip level a
  // pixel; where a pixel lies right between two levels, the rounding of the
  // window's rows (they run the other way) may tip it to the other one,
  // which can differ by more than rounding along the walls' top edge. A few
  // pixels, the same picture to the eye.
  size_t differing = 0, apart = 0;
  for (size_t i = 0; i < drawn.pixels.size(); ++i) {
    differing += drawn.pixels[i] != restored.pixels[i];
    bool far = false;
    for (int shift : {0, 8, 16}) {
      const int a = static_cast<int>(drawn.pixels[i] >> shift & 0xFF);
      const int b = static_cast<int>(unkept.pixels[i] >> shift & 0xFF);
      far = far || std::abs(a - b) > 1;
    }
    apart += far;
  }
  EXPECT_EQ(differing, 0u);
  EXPECT_LE(apart, 16u) << "pixels more than 1 apart between the window and the own picture";
  ExpectColorAt(restored, ProjectToPixel(d, {3.5f, 0.5f, 1.5f}),
                Fogged(0xFFFFFFFFu, kFog, kFogStart, kFogEnd, EyeDepth(d, {3.5f, 0.5f, 1.5f})),
                "square above the board");
  ExpectColorAt(restored, ProjectToPixel(d, {4.5f, 0, 4.5f}),
                Fogged(kDark, kFog, kFogStart, kFogEnd, EyeDepth(d, {4.5f, 0, 4.5f})),
                "board over the square below it");

  Image other = Render(turned, extra, true, true);
  EXPECT_EQ(d.BackdropsRestored(), restoredBefore + 1);
  differing = 0;
  for (size_t i = 0; i < drawn.pixels.size(); ++i) differing += drawn.pixels[i] != other.pixels[i];
  EXPECT_GT(differing, 1000u);
}

TEST_F(BoardRenderTest, PointerArrowAppearsWhereTheCursorPutsIt) {
  const Camera cam = kWhiteView;
  const Vector3 dir = cam.Direction(), up{0, 1, 0};
  const float cx = 0.5f, cy = -0.3f;
  Image frame = Render(cam, [&] { DrawMouseCursor(cam.eye, dir, up, cx, cy, 1); });
  SaveArtefact(frame, "render_pointer.png");
  const Device& d = TheDevice();

  // The tip lies on the cursor's screen point; the head runs from it
  // towards the lower right.
  Vector3 tip = MouseCursorTip(cam.eye, dir, up, cx, cy, ScreenAspect());
  Pixel tipPixel = ProjectToPixel(d, tip);
  EXPECT_NEAR(tipPixel.x, (cx + 1) / 2 * 1280, 12);
  EXPECT_NEAR(tipPixel.y, (1 - cy) / 2 * 720, 12);
  // Eight pixels down the head's axis (screen right minus screen up: the
  // picture is not stretched, so that is 45 degrees on the screen).
  Pixel p{tipPixel.x + 6, tipPixel.y + 6};
  ExpectColorAt(frame, p, kPointer, "arrow head", 6);

  Image without = Render(cam, [&] { DrawMouseCursor(cam.eye, dir, up, cx, cy, -1); });
  EXPECT_GT(ColorDistance(without.At(p.x, p.y), kPointer), 40) << "style -1 draws no arrow";
}

TEST_F(BoardRenderTest, LinesShowTheirVertexColour) {
  DrawFieldCollection lines;
  LineItem item;
  const int32_t green = static_cast<int32_t>(0xFF00FF00u), blue = static_cast<int32_t>(0xFF0000FFu);
  item.List = {{3, 2, -4, green}, {5, 2, -4, green}};  // across the screen's middle row
  item.Strip = {{4, 1.5f, -4, blue}, {4, 2.5f, -4, blue}};  // up the middle column
  lines.AddItem(item);
  Image frame = Render(kResetView, [&] { lines.Draw(); });
  SaveArtefact(frame, "render_lines.png");
  auto found = [&](uint32_t color, int x0, int y0, int dx, int dy) {
    for (int i = -2; i <= 2; ++i)
      if (ColorDistance(frame.At(x0 + i * dx, y0 + i * dy), color) <= 4) return true;
    return false;
  };
  EXPECT_TRUE(found(0xFF00FF00u, 400, 359, 0, 1)) << "the green line list";
  EXPECT_TRUE(found(0xFF0000FFu, 639, 250, 1, 0)) << "the blue line strip";
  EXPECT_EQ(TheDevice().GetVertexFormat(), VertexFormat::Textured);
}

// Draws waiting to be sent keep the transform and fog they were made with.
TEST_F(BoardRenderTest, StateChangesBetweenDrawsReachOnlyTheLaterDraws) {
  DrawFieldCollection quad = MakeQuad({3.9f, 1.9f, 0}, {0, 0.2f, 0}, {0.2f, 0, 0}, nullptr, 0, 0, 1, 1);
  Device& d = TheDevice();
  Image frame = Render(kResetView, [&] {
    quad.Draw();  // ahead, at depth 6: white
    SetCamera({4.5f, 2, -6}, {4.5f, 2, -5});  // half a unit to the right
    SetFog(1, 2, 0x0000FF, 0.004f);           // anything beyond depth 2 turns blue
    quad.Draw();
  }, false);
  SetFog(kFogStart, kFogEnd, static_cast<int32_t>(kFog & 0xFFFFFF), 0.004f);
  SaveArtefact(frame, "render_state_changes.png");
  Pixel second = ProjectToPixel(d, {4, 2, 0});  // under the camera in force now
  SetCamera(kResetView.eye, {4, 2, -5});
  Pixel first = ProjectToPixel(d, {4, 2, 0});
  ExpectColorAt(frame, first, 0xFFFFFFFFu, "quad drawn before the changes");
  ExpectColorAt(frame, second, 0xFF0000FFu, "quad drawn after the changes");
  EXPECT_GT(first.x - second.x, 50);
}

// The game's own data, when the build has assembled it: a picture to look at.
TEST_F(BoardRenderTest, GameDataBoardPicture) {
  std::filesystem::path game = ZV_GAME_DIR;
  if (!std::filesystem::exists(game / "whitefields.txt")) GTEST_SKIP() << "no game data yet";
  auto previous = std::filesystem::current_path();
  std::filesystem::current_path(game);
  SpielFeld gameBoard;
  std::filesystem::current_path(previous);
  Device& d = TheDevice();
  SetCamera(kWhiteView.eye, {4, kWhiteView.eye.y - 0.7071f, kWhiteView.eye.z + 1});
  d.Clear(0xFF000000u, 1.0f);
  d.BeginScene();
  gameBoard.Draw();
  d.EndScene();
  Image frame = d.ReadFrame();
  GlWindowEnvironment::TheWindow().Present();
  SaveArtefact(frame, "render_game_board.png");
  // The dark square is darker than the light one beside it.
  auto brightness = [&](Vector3 p) {
    Pixel px = ProjectToPixel(d, p);
    uint32_t c = frame.At(px.x, px.y);
    return (c >> 16 & 0xFF) + (c >> 8 & 0xFF) + (c & 0xFF);
  };
  EXPECT_LT(brightness({0.85f, 0, 0.5f}) + 60, brightness({1.5f, 0, 0.5f}));
  EXPECT_LT(brightness({3.5f, 0, 3.5f}) + 60, brightness({4.5f, 0, 3.5f}));
}

}  // namespace
