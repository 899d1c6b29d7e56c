// The menu panel in front of the camera and the quads of every widget kind.
#include <gtest/gtest.h>

#include "menu_fixture.h"
#include "platform/bmp_file.h"
#include "platform/null_device.h"
#include "render/field_collection.h"

namespace {

const char* kHeader = "cap,GameMode,GameMode\n2,2,c\nbraun.bmp\nletter.bmp\n";
const MenuVector kEye{0, 0, 0};
const MenuVector kAhead{0, 0, 1};
const MenuVector kUp{0, 1, 0};
// The device's picture is 1280x720 (the null device): its screen reaches this
// much further across than up, and a menu fills it as laid out.
const float kAcross = 1280.0f / 720;

using MenuDraw = MenuFolderTest;

void ExpectVertex(const TexturedVertex& v, float x, float y, float z, float tu, float tv) {
    EXPECT_NEAR(v.x, x, 1e-6);
    EXPECT_NEAR(v.y, y, 1e-6);
    EXPECT_NEAR(v.z, z, 1e-6);
    EXPECT_NEAR(v.tu, tu, 1e-6);
    EXPECT_NEAR(v.tv, tv, 1e-6);
}

TEST_F(MenuDraw, BackgroundFillsTheScreenJustInFrontOfTheEye) {
    Menu menu(host);
    menu.Draw(kEye, kAhead, kUp, true);
    const auto& items = menu.Geometry().TexturedItems();
    ASSERT_EQ(items.size(), 1u);
    ASSERT_EQ(items[0].Strip.size(), 4u);
    EXPECT_TRUE(items[0].List.empty());
    // One screen unit is 1/16 world unit up and kAcross/16 across on a plane
    // 0.15 ahead.
    const float x = 0.0625f * kAcross;
    ExpectVertex(items[0].Strip[0], -x, 0.0625f, 0.15f, 0, 0);
    ExpectVertex(items[0].Strip[1], x, 0.0625f, 0.15f, 1, 0);
    ExpectVertex(items[0].Strip[2], -x, -0.0625f, 0.15f, 0, 1);
    ExpectVertex(items[0].Strip[3], x, -0.0625f, 0.15f, 1, 1);
}

TEST_F(MenuDraw, PanelFollowsTheCamera) {
    // Eye at (5, 1, 2) looking along +x, a little upwards; the up vector given
    // is not perpendicular and is straightened. Right of the view is -z.
    auto menu = LoadMenu("cap,,GameMode\n1,1,0,0\nbraun.bmp\nletter.bmp\nbutton:0,0,1,1,button.bmp,OK,GameMode\n");
    menu->Draw({5, 1, 2}, {2, 0, 0}, {0.3f, 1, 0}, true);
    const auto& strip = menu->Geometry().TexturedItems()[0].Strip;
    // The upper right quarter of the screen: top left at screen (0, 1).
    ExpectVertex(strip[0], 5.15f, 1.0625f, 2, 0, 0);
    ExpectVertex(strip[3], 5.15f, 1.0f, 2 - 0.0625f * kAcross, 1, 1);
}

TEST_F(MenuDraw, EveryWidgetKind) {
    host.settings = {{"speed", 0.5}, {"flag", -1}, {"pick", 1}};
    WriteFile("three.txt", "a\nb\nc\n");
    auto menu = LoadMenu(std::string(kHeader) +
                         "picture:0,0,1,.1,button.bmp\n"
                         "label:0,.1,1,.1,Hello,1\n"
                         "button:.25,.25,.5,.25,button.bmp,OK,GameMode\n"
                         "slider:0,.5,1,.1,slider.bmp,speed\n"
                         "check:0,.6,.1,.1,button.bmp,flag\n"
                         "list:0,.7,1,.3,button.bmp,pick,three.txt\n"
                         "gauge:0,0,1,1\n");
    menu->Draw(kEye, kAhead, kUp, true);
    const auto& items = menu->Geometry().TexturedItems();
    // background, picture, label text, button + text, 3 slider parts, check,
    // list + text; the unknown kind adds nothing.
    ASSERT_EQ(items.size(), 11u);
    EXPECT_EQ(items[2].Texture, menu->LetterTexture());
    EXPECT_EQ(items[2].List.size(), 6u * 5);  // "Hello"

    // Widgets lie nearer than the background, their text nearer again.
    EXPECT_LT(items[1].Strip[0].z, items[0].Strip[0].z);
    EXPECT_LT(items[4].List[0].z, items[3].Strip[0].z);

    // Button text: "OK" centred in 0.8 of the button, inset by a tenth.
    const auto& ok = items[4].List;
    ASSERT_EQ(ok.size(), 12u);
    const float buttonLeft = items[3].Strip[0].x, buttonRight = items[3].Strip[1].x;
    const float textLeft = ok[0].x, textRight = ok[7].x;
    EXPECT_NEAR((textLeft + textRight) / 2, (buttonLeft + buttonRight) / 2, 1e-6);

    // Slider at 0.5: knob from 38.5 / 95 of the width, 0.210526 of it wide.
    const float left = items[5].Strip[0].x, width = 0.125f * kAcross;
    EXPECT_NEAR(items[6].Strip[0].x - left, 38.5f / 95 * width, 1e-6);
    EXPECT_NEAR(items[6].Strip[1].x - items[6].Strip[0].x, 0.210526f * width, 1e-6);
    EXPECT_NEAR(items[7].Strip[1].x - left, width, 2e-6);
    EXPECT_NEAR(items[5].Strip[1].tu, 38.5f / 115, 1e-6);
    EXPECT_NEAR(items[6].Strip[0].tu, 0.85f, 1e-6);

    // Check box with -1 shows the ticked right half of its bitmap.
    EXPECT_NEAR(items[8].Strip[0].tu, 0.5f, 1e-6);
    EXPECT_NEAR(items[8].Strip[1].tu, 1.0f, 1e-6);

    // List at index 1: lines "a", "b", "c" as three glyphs.
    EXPECT_EQ(items[10].List.size(), 18u);
}

TEST_F(MenuDraw, LaterWidgetsCoverEarlierOnesAndTextStaysInFront) {
    // A panel picture under two buttons, as the end-of-game menus have it:
    // quads in one plane would fight for the pixels, so each widget lies a
    // little nearer than the one before, and all text nearer than any quad.
    auto menu = LoadMenu(std::string(kHeader) +
                         "picture:0,0,1,1,button.bmp\n"
                         "button:.1,.1,.8,.2,button.bmp,New game,GameMode\n"
                         "button:.1,.4,.8,.2,button.bmp,Main menu,GameMode\n"
                         "label:0,.8,1,.1,Hello,1\n");
    menu->Draw(kEye, kAhead, kUp, true);
    const auto& items = menu->Geometry().TexturedItems();
    // background, picture, button + text, button + text, label text
    ASSERT_EQ(items.size(), 7u);
    const float background = items[0].Strip[0].z, picture = items[1].Strip[0].z;
    const float first = items[2].Strip[0].z, second = items[4].Strip[0].z;
    EXPECT_LT(picture, background);
    EXPECT_LT(first, picture);
    EXPECT_LT(second, first);
    for (int text : {3, 5, 6}) {
        for (const TexturedVertex& v : items[text].List) EXPECT_LT(v.z, second) << text;
    }
    // The layers stay within the sliver between background and text.
    EXPECT_GT(second, background - 0.0002f);
}

// A picture keeps the proportions of the file it was loaded from (the
// texture itself is 128x128); one that other widgets lie on is their frame
// and fills its rectangle.
TEST_F(MenuDraw, PicturesKeepTheirProportionsFramesFillTheirRectangle) {
    WriteBmpFile("wide.bmp", Image(16, 8));
    auto menu = LoadMenu(std::string(kHeader) +
                         "picture:0,0,1,.5,wide.bmp\n"
                         "picture:0,.5,1,.5,wide.bmp\n"
                         "button:.4,.7,.2,.1,button.bmp,OK,GameMode\n");
    menu->Draw(kEye, kAhead, kUp, true);
    const auto& items = menu->Geometry().TexturedItems();
    ASSERT_EQ(items.size(), 5u);
    auto width = [&](int i) { return items[i].Strip[1].x - items[i].Strip[0].x; };
    auto height = [&](int i) { return items[i].Strip[0].y - items[i].Strip[2].y; };
    // The rectangle is 16:4.5 on the screen: the picture is drawn 2:1, centred.
    EXPECT_NEAR(width(1) / height(1), 2.0f, 1e-4);
    EXPECT_NEAR(height(1), 0.0625f, 1e-6);
    EXPECT_NEAR(items[1].Strip[0].x + items[1].Strip[1].x, 0, 1e-6);
    // The frame under the button is stretched over its whole rectangle.
    EXPECT_NEAR(width(2), 0.125f * kAcross, 1e-6);
    EXPECT_NEAR(height(2), 0.0625f, 1e-6);
}

// Pointer positions are screen units; the menu's units are fitted into a
// screen of another shape, and the hit test follows.
TEST_F(MenuDraw, HitTestsFollowTheScreensShape) {
    auto menu = LoadMenu(std::string(kHeader) + "check:0,0,.1,.1,button.bmp,flag\n");
    EXPECT_EQ(menu->MouseOverObject(-0.9f, 0.9f), 0);  // 16:9: the top left corner
    NullDevice square(720, 540);                          // 4:3: fitted to the width
    SetDevice(&square);
    EXPECT_EQ(menu->MouseOverObject(-0.9f, 0.9f), -1);
    EXPECT_EQ(menu->MouseOverObject(-0.9f, 0.7f), 0);
    NullDevice wide(2100, 900);                           // 21:9: fitted to the height
    SetDevice(&wide);
    EXPECT_EQ(menu->MouseOverObject(-0.9f, 0.9f), -1);
    EXPECT_EQ(menu->MouseOverObject(-0.7f, 0.9f), 0);
    SetDevice(nullptr);
}

TEST_F(MenuDraw, EmptyListShowsOnlyItsFace) {
    WriteFile("empty.txt", "");
    auto menu = LoadMenu(std::string(kHeader) + "list:0,0,1,1,button.bmp,pick,empty.txt\n");
    menu->Draw(kEye, kAhead, kUp, true);
    EXPECT_EQ(menu->Geometry().TexturedItems().size(), 2u);
}

TEST_F(MenuDraw, ClickShowsInTheNextRebuild) {
    auto menu = LoadMenu(std::string(kHeader) + "check:0,0,1,1,button.bmp,flag\n");
    menu->Draw(kEye, kAhead, kUp, true);
    EXPECT_NEAR(menu->Geometry().TexturedItems()[1].Strip[0].tu, 0, 1e-6);
    menu->ClickAt(0, 0);
    menu->Draw(kEye, kAhead, kUp, false);
    EXPECT_NEAR(menu->Geometry().TexturedItems()[1].Strip[0].tu, 0, 1e-6);
    menu->Draw(kEye, kAhead, kUp, true);
    EXPECT_NEAR(menu->Geometry().TexturedItems()[1].Strip[0].tu, 0.5f, 1e-6);
}

}  // namespace
