// Hit testing and clicks on buttons, sliders, check boxes and lists.
#include <gtest/gtest.h>

#include <limits>

#include "input/mouse.h"
#include "menu/list_widget.h"
#include "menu_fixture.h"
#include "platform/sound.h"

namespace {

// The menu covers the whole screen (-1..1), so a widget at fractions
// (x, y, w, h) spans screen x from -1 + 2x to -1 + 2(x + w) and screen y from
// 1 - 2y down to 1 - 2(y + h).
const char* kHeader = "cap,GameMode,GameMode\n2,2,c\nbraun.bmp\nletter.bmp\n";

float ScreenX(float x) { return -1 + 2 * x; }
float ScreenY(float y) { return 1 - 2 * y; }

class MenuClick : public MenuFolderTest {
protected:
    int Plays(const Menu& menu) { return static_cast<SilentSound&>(*menu.ClickSound()).Plays(); }
};

TEST_F(MenuClick, HitTestEdgesAndRelativePosition) {
    auto menu = LoadMenu(std::string(kHeader) + "button:.25,.25,.5,.5,button.bmp,B,cmd\n");
    float relX = -9, relY = -9;
    EXPECT_EQ(menu->MouseOverObject(0, 0, relX, relY), 0);
    EXPECT_FLOAT_EQ(relX, 0.5f);
    EXPECT_FLOAT_EQ(relY, 0.5f);
    // Edges count; RelY runs from the bottom edge (0) to the top edge (1).
    EXPECT_EQ(menu->MouseOverObject(-0.5f, -0.5f, relX, relY), 0);
    EXPECT_FLOAT_EQ(relX, 0);
    EXPECT_FLOAT_EQ(relY, 0);
    EXPECT_EQ(menu->MouseOverObject(0.5f, 0.5f, relX, relY), 0);
    EXPECT_FLOAT_EQ(relY, 1);
    EXPECT_EQ(menu->MouseOverObject(0.51f, 0, relX, relY), -1);
    EXPECT_GT(relX, 1);  // kept from the widget tried last
}

TEST_F(MenuClick, FirstClickableWidgetWinsAndLabelsDoNotBlock) {
    auto menu = LoadMenu(std::string(kHeader) +
                         "label:0,0,1,1,Over everything\n"
                         "picture:0,0,1,1,button.bmp\n"
                         "button:.25,.25,.5,.5,button.bmp,First,one\n"
                         "button:0,0,1,1,button.bmp,Second,two\n");
    EXPECT_EQ(menu->MouseOverObject(0, 0), 2);
    EXPECT_EQ(menu->MouseOverObject(0.9f, 0.9f), 3);
    menu->ClickAt(0, 0);
    EXPECT_EQ(host.commands, (std::vector<std::string>{"one"}));
    EXPECT_EQ(Plays(*menu), 1);
}

TEST_F(MenuClick, ClickOutsideDoesNothing) {
    auto menu = LoadMenu(std::string(kHeader) + "button:.25,.25,.5,.5,button.bmp,B,cmd\n");
    menu->ClickAt(0.9f, 0.9f);
    EXPECT_TRUE(host.commands.empty());
    EXPECT_EQ(Plays(*menu), 0);
}

TEST_F(MenuClick, SliderTakesThePointerPositionOnItsTrack) {
    // Slider across the whole width: RelX = (x + 1) / 2.
    struct Case { float relX; const char* text; float stored; };
    const Case cases[] = {
        {0.2f, "0", 0}, {0.5f, ".5", 0.5f}, {0.8f, "1", 1}, {0.95f, "1", 1}, {0.0f, "0", 0},
        {0.35f, ".25", 0.25f},
        {0.2f + 0.6f * 0.1234f, ".123", 0.123f},  // in thousandths
    };
    for (const Case& c : cases) {
        host.stored.clear();
        auto menu = LoadMenu(std::string(kHeader) + "slider:0,0,1,.5,slider.bmp,GameSpeed\n");
        menu->ClickAt(-1 + 2 * c.relX, 0.5f);
        EXPECT_EQ(menu->Widgets()[0].value, c.text) << c.relX;
        ASSERT_EQ(host.stored.size(), 1u);
        EXPECT_EQ(host.stored[0].first, "GameSpeed");
        EXPECT_NEAR(host.stored[0].second, c.stored, 1e-6) << c.relX;
    }
}

TEST_F(MenuClick, CheckBoxToggles) {
    host.settings["nosound"] = -1;  // a true flag
    auto menu = LoadMenu(std::string(kHeader) + "check:0,0,.5,.5,button.bmp,nosound\n");
    const float x = ScreenX(0.25f), y = ScreenY(0.25f);
    const char* expected[] = {"0", "1", "0"};
    for (const char* value : expected) {
        menu->ClickAt(x, y);
        EXPECT_EQ(menu->Widgets()[0].value, value);
        EXPECT_EQ(host.settings["nosound"], std::stod(value));
    }
}

TEST_F(MenuClick, ListStepsAndWraps) {
    WriteFile("three.txt", "a\nb\nc\n");
    // A list spanning the menu: RelY = (y + 1) / 2, RelX = (x + 1) / 2.
    struct Case { float relX, relY; const char* value; };
    const Case cases[] = {
        {0.95f, 0.75f, "1"},  // arrow column, upper half: one back
        {0.95f, 0.25f, "0"},  // lower half: one on, wrapping round
        {0.5f, 0.75f, "1"},   // the line above the middle
        {0.5f, 0.95f, "0"},   // the top band: two back
        {0.5f, 0.5f, "2"},    // the middle line: stays
        {0.5f, 0.25f, "0"},   // the line below: one on, wrapping
        {0.5f, 0.05f, "1"},   // the bottom band: two on
    };
    for (const Case& c : cases) {
        host.settings["whitesqr"] = 2;
        auto menu = LoadMenu(std::string(kHeader) + "list:0,0,1,1,button.bmp,whitesqr,three.txt\n");
        menu->ClickAt(-1 + 2 * c.relX, -1 + 2 * c.relY);
        EXPECT_EQ(menu->Widgets()[0].value, c.value) << c.relX << "," << c.relY;
        EXPECT_EQ(host.settings["whitesqr"], std::stod(c.value));
    }
}

TEST_F(MenuClick, ListStepBands) {
    struct Case { float relX, relY; int step; };
    const Case cases[] = {
        {0.1f, 0.0f, 2},    {0.1f, 0.124f, 2},  {0.1f, 0.125f, 1}, {0.1f, 0.374f, 1},
        {0.1f, 0.375f, 0},  {0.1f, 0.624f, 0},  {0.1f, 0.625f, -1}, {0.1f, 0.874f, -1},
        {0.1f, 0.875f, -2}, {0.1f, 1.0f, -2},   {0.88f, 0.9f, -2},  {0.89f, 0.5f, -1},
        {0.89f, 0.49f, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(ListStep(c.relX, c.relY), c.step) << c.relX << "," << c.relY;
}

TEST_F(MenuClick, ListIndexWrapsForAnyValue) {
    struct Case { double value; int step, count, result; };
    const Case cases[] = {
        {2, 1, 3, 0}, {0, -2, 3, 1}, {5, 0, 3, 2}, {-1, 0, 3, 2}, {2.5, 0, 3, 2}, {0, 2, 1, 0},
        // Settings beyond any list: huge numbers wrap, the rest is the first entry.
        {1e300, 1, 3, 1}, {-1e300, -1, 3, 2}, {9.3e18, -2, 4, 2},
        {std::numeric_limits<double>::quiet_NaN(), -1, 3, 2},
        {std::numeric_limits<double>::infinity(), 0, 3, 0}, {7, 1, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WrapListIndex(c.value, c.step, c.count), c.result) << c.value << " " << c.step;
    EXPECT_EQ(ListWindowText({"a", "b", "c"}, 0), "c\r\na\r\nb");
    EXPECT_EQ(ListWindowText({"a", "b", "c"}, 2), "b\r\nc\r\na");
    // Lists shorter than the window show no entry twice.
    EXPECT_EQ(ListWindowText({"a"}, 7), "\r\na\r\n");
    EXPECT_EQ(ListWindowText({}, 0), "");
    EXPECT_EQ(ListWindowText({"a", "b"}, std::numeric_limits<double>::quiet_NaN()), "\r\na\r\nb");
    EXPECT_EQ(ListWindowText({"a", "b"}, 1), "a\r\nb\r\n");
}

TEST_F(MenuClick, EmptyListIgnoresClicks) {
    WriteFile("empty.txt", "");
    host.settings["blacksqr"] = 3;
    auto menu = LoadMenu(std::string(kHeader) + "list:0,0,1,1,button.bmp,blacksqr,empty.txt\n");
    menu->ClickAt(0, 0);
    menu->ClickAt(0.95f, 0.9f);
    EXPECT_EQ(menu->Widgets()[0].value, "3");
    EXPECT_TRUE(host.stored.empty());
    EXPECT_EQ(Plays(*menu), 0);
}

TEST_F(MenuClick, ButtonMayReplaceItsOwnMenu) {
    std::unique_ptr<Menu> current;
    host.onCommand = [&](const std::string&) { current = std::make_unique<Menu>(host); };
    current = LoadMenu(std::string(kHeader) + "button:0,0,1,1,button.bmp,B,SetMenu_Main\n");
    Menu* old = current.get();
    const SoundRef click = old->ClickSound();
    old->ClickAt(0, 0);
    ASSERT_NE(current.get(), nullptr);
    EXPECT_EQ(host.commands, (std::vector<std::string>{"SetMenu_Main"}));
    // The new menu holds the click that is still playing.
    EXPECT_EQ(current->ClickSound(), click);
}

TEST_F(MenuClick, DoClickTakesTheOldestClickOfTheMouse) {
    static FakeMouseDevice mouse;  // stays the program's mouse after the test
    InitInput(mouse);
    auto menu = LoadMenu(std::string(kHeader) +
                         "button:0,0,1,.5,button.bmp,Top,upper\n"
                         "button:0,.5,1,.5,button.bmp,Bottom,lower\n");
    menu->DoClick();  // nothing waiting
    EXPECT_TRUE(host.commands.empty());
    // The cursor starts at the centre; move it up into the top button.
    mouse.MoveY(-50, 10);
    mouse.Press(0, 20);
    mouse.Release(0, 40);
    PollMouse();
    ASSERT_EQ(ClickCount(), 1);
    menu->DoClick();
    EXPECT_EQ(ClickCount(), 0);
    EXPECT_EQ(host.commands, (std::vector<std::string>{"upper"}));
}

}  // namespace
