// Menus drawn by the OpenGL device: the panel fills the screen, widgets land
// where their rectangles say, and the game's own menus are kept as pictures
// (menu_<name>.png in the test's build folder) to look at.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "menu_fixture.h"
#include "platform/bmp_file.h"
#include "platform/screenshot.h"
#include "platform/sdl/sdl_window.h"
#include "render/texture_table.h"

namespace fs = std::filesystem;

namespace {

constexpr uint32_t kRed = 0xFFFF0000u, kGreen = 0xFF00FF00u, kBlue = 0xFF0000FFu;

class MenuScreen : public MenuFolderTest {
protected:
    // A 16:9 window, the shape menus are laid out for.
    void SetUp() override {
        MenuFolderTest::SetUp();
        Open(640, 360);
    }
    void Open(int width, int height) {
        window_.reset();
        WindowOptions options;
        options.fullscreen = false;
        options.width = width;
        options.height = height;
        options.frameCap = false;
        window_ = OpenWindow(options);
    }
    void TearDown() override {
        ShutdownDirectX();
        window_.reset();
        MenuFolderTest::TearDown();
    }

    // Draws the menu in front of a camera at the origin looking along +z.
    Image Show(Menu& menu) {
        Device& device = TheDevice();
        SetCamera(MakeVector(0, 0, 0), MakeVector(0, 0, 1));
        device.Clear(0xFF000000u, 1.0f);
        device.BeginScene();
        menu.Draw({0, 0, 0}, {0, 0, 1}, {0, 1, 0}, true);
        device.EndScene();
        return device.ReadFrame();
    }

    // The pixel at screen units (x, y), -1..1 with y up.
    static uint32_t At(const Image& frame, float x, float y) {
        int px = static_cast<int>(std::lround((x + 1) / 2 * (frame.width - 1)));
        int py = static_cast<int>(std::lround((1 - y) / 2 * (frame.height - 1)));
        return frame.At(px, py) | 0xFF000000u;
    }

    // How many pixels of `colour` the line from (x0, y0) to (x1, y1) crosses
    // (one sample a pixel).
    static int Count(const Image& frame, uint32_t colour, float x0, float y0, float x1, float y1) {
        const int steps = static_cast<int>(std::max(std::fabs(x1 - x0), std::fabs(y1 - y0)) * frame.width / 2) + 1;
        int count = 0;
        for (int k = 0; k <= steps; ++k) {
            const float t = static_cast<float>(k) / steps;
            if (At(frame, x0 + t * (x1 - x0), y0 + t * (y1 - y0)) == colour) ++count;
        }
        return count;
    }

    std::unique_ptr<Window> window_;
};

TEST_F(MenuScreen, WidgetsLandOnTheirRectangles) {
    WriteBmpFile("red.bmp", Image(8, 8, kRed));
    // Left half green (unticked), right half blue (ticked).
    Image check(8, 8, kGreen);
    for (int y = 0; y < 8; ++y)
        for (int x = 4; x < 8; ++x) check.At(x, y) = kBlue;
    WriteBmpFile("check.bmp", check);
    host.settings["flag"] = -1;
    // A red square picture in a rectangle twice as wide as high on the
    // screen: it keeps its proportions, as large as fits, centred.
    const std::string file = "cap,,GameMode\n2,2,c\nbraun.bmp\nletter.bmp\n"
                             "picture:.3125,.25,.375,.5,red.bmp\n"
                             "check:0,0,.1,.1,check.bmp,flag\n"
                             "check:.9,.9,.1,.1,check.bmp,other\n";
    auto menu = LoadMenu(file);
    Image frame = Show(*menu);
    ASSERT_EQ(frame.width, 640);
    EXPECT_EQ(At(frame, 0, 0), kRed);
    EXPECT_EQ(At(frame, 0.26f, 0.45f), kRed);
    EXPECT_NE(At(frame, 0.31f, 0), kRed);  // the rectangle's sides stay free
    EXPECT_NE(At(frame, 0, 0.55f), kRed);
    EXPECT_EQ(At(frame, -0.9f, 0.9f), kBlue);   // ticked, top left
    EXPECT_EQ(At(frame, 0.9f, -0.9f), kGreen);  // unticked, bottom right
    // The brown background is missing here (no texture table): untextured white.
    EXPECT_EQ(At(frame, 0.7f, 0.7f), 0xFFFFFFFFu);

    // A 4:3 window: the layout keeps its shape, fitted to the width; a
    // menu that fills the screen fills the bars with its background.
    Open(480, 360);
    menu = LoadMenu(file);  // the pictures of the new window's device
    frame = Show(*menu);
    EXPECT_EQ(At(frame, 0, 0), kRed);
    EXPECT_EQ(At(frame, -0.9f, 0.9f * 0.75f), kBlue);
    EXPECT_EQ(At(frame, 0.9f, -0.9f * 0.75f), kGreen);
    EXPECT_EQ(At(frame, -0.9f, 0.9f), 0xFFFFFFFFu);
    EXPECT_EQ(At(frame, 0.26f * 0.75f, 0.45f * 0.75f), kRed);
    EXPECT_NE(At(frame, 0.33f, 0), kRed);
}

TEST_F(MenuScreen, LitButtonAndFocusFrameShow) {
    WriteBmpFile("red.bmp", Image(8, 8, kRed));
    WriteBmpFile("red_lit.bmp", Image(8, 8, kGreen));
    WriteBmpFile("focus.bmp", Image(8, 8, kBlue));
    // Two buttons from screen x -0.8 to 0.8: upper from y 0.8 to 0.1, lower
    // from -0.1 to -0.8.
    auto menu = LoadMenu("cap,,GameMode\n2,2,c\nbraun.bmp\nletter.bmp\n"
                         "button:.1,.1,.8,.35,red.bmp,,one\n"
                         "button:.1,.55,.8,.35,red.bmp,,two\n");
    Image plain = Show(*menu);
    EXPECT_EQ(At(plain, 0, 0.5f), kRed);
    EXPECT_EQ(At(plain, 0, -0.5f), kRed);
    menu->PointerAt(0, 0.5f);  // over the upper button
    menu->MoveFocus(-1);        // the focus on the lower one
    Image lit = Show(*menu);

    EXPECT_EQ(At(lit, 0, 0.5f), kGreen);
    EXPECT_EQ(At(lit, 0, -0.5f), kGreen);
    // The frame along the inside of the lower button's edges: a few pixels
    // across each edge (a pixel is 0.005 screen units here), none beyond.
    EXPECT_GE(Count(lit, kBlue, 0, -0.08f, 0, -0.14f), 2);   // top edge
    EXPECT_GE(Count(lit, kBlue, 0, -0.76f, 0, -0.82f), 2);   // bottom
    EXPECT_GE(Count(lit, kBlue, -0.84f, -0.5f, -0.76f, -0.5f), 1);  // left
    EXPECT_GE(Count(lit, kBlue, 0.76f, -0.5f, 0.84f, -0.5f), 1);    // right
    EXPECT_EQ(Count(lit, kBlue, 0, -0.15f, 0, -0.75f), 0);   // inside
    EXPECT_EQ(Count(lit, kBlue, 0, 0.9f, 0, 0), 0);          // the upper button has none
}

// The game's menus with the game's data, as pictures for a person to check.
TEST_F(MenuScreen, GameMenusArePictured) {
    const fs::path game = ZV_GAME_DIR;
    if (!fs::exists(game / "menu_main.txw") || !fs::exists(game / "letter.bmp"))
        GTEST_SKIP() << "the game folder is not assembled";
    const fs::path pictures = ZV_MENU_SHOT_DIR;
    fs::current_path(game);
    LoadTextures();
    host.settings = {{"gamespeed", 0.5}, {"MouseSensitivity", 0.5}, {"soundvolume", 1},
                     {"usemouseforcamera", -1}, {"whiteengineindex", 1}};
    host.texts = {{"result", "White wins by checkmate"}};
    for (const char* name : {"introduction", "main", "options", "quickhelp", "engineoptions",
                             "exit", "info", "matt", "patt"}) {
        Menu menu(host);
        menu.LoadFromFile(std::string("menu_") + name + ".txw");
        Show(menu);
        SaveScreenshot(TheDevice(), (pictures / (std::string("menu_") + name + ".png")).string());
    }
}

}  // namespace
