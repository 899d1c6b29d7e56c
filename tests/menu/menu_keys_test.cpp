// The keyboard in menus: the focus order, its wrap-around, Left and Right on
// sliders and lists, Enter; and how the focus and the pointer show.
#include <gtest/gtest.h>

#include "menu/focus_order.h"
#include "menu_fixture.h"
#include "platform/bmp_file.h"
#include "platform/sound.h"
#include "render/field_collection.h"

namespace {

// Header lines shared by these tests: caption, GameMode for both Enter and Escape, a 2 x 2
// rectangle centred by c, then background and font names; widget lines follow.
const char* kHeader = "cap,GameMode,GameMode\n2,2,c\nbraun.bmp\nletter.bmp\n";

MenuWidget Widget(const char* kind, float x, float y, float w, float h) {
    MenuWidget widget;
    widget.kind = kind;
    widget.x = x;
    widget.y = y;
    widget.w = w;
    widget.h = h;
    return widget;
}

TEST(FocusOrder, FollowsTheLayoutNotTheFile) {
    struct Case {
        const char* layout;
        std::vector<MenuWidget> widgets;
        std::vector<int> order;
    };
    // Each case lists widgets in file order and the expected focus order as indices into that
    // list. In the first, lists 2 and 3 form the left column and 1, 4, 5 the right one, and button
    // 0 spans both below them, so it comes last.
    const Case cases[] = {
        {"two columns of lists over a wide button: column by column, the button last",
         {Widget("button", .3f, .88f, .4f, .07f), Widget("list", .54f, .2f, .4f, .1f),
          Widget("list", .04f, .2f, .4f, .1f), Widget("list", .04f, .35f, .4f, .1f),
          Widget("slider", .54f, .35f, .4f, .05f), Widget("check", .54f, .45f, .03f, .05f)},
         {2, 3, 1, 4, 5, 0}},
        {"a row of buttons: left to right",
         {Widget("button", .66f, .8f, .26f, .08f), Widget("button", .08f, .8f, .26f, .08f),
          Widget("button", .37f, .8f, .26f, .08f)},
         {1, 2, 0}},
        {"an engine's menu names OK first, under its slider",
         {Widget("picture", 0, 0, 1, .1f), Widget("button", .3f, .9f, .4f, .09f),
          Widget("label", .05f, .25f, .4f, .05f), Widget("slider", .05f, .3f, .4f, .1f)},
         {3, 1}},
        {"a grid with equal gaps: row by row",
         {Widget("button", .6f, .6f, .3f, .3f), Widget("button", .1f, .6f, .3f, .3f),
          Widget("button", .6f, .1f, .3f, .3f), Widget("button", .1f, .1f, .3f, .3f)},
         {3, 2, 1, 0}},
        {"overlapping widgets keep the file order; pictures, labels and empty ones take no focus",
         {Widget("button", 0, 0, 1, 1), Widget("label", .1f, .1f, .2f, .2f),
          Widget("button", .2f, .2f, .5f, .5f), Widget("check", .5f, .5f, 0, .1f),
          Widget("gauge", 0, 0, 1, 1)},
         {0, 2}},
        {"nothing to focus", {Widget("picture", 0, 0, 1, 1)}, {}},
    };
    // The two sizes are the menu's width and height; 2 by 2 is square, so the fractions compare as
    // they stand.
    for (const Case& c : cases) EXPECT_EQ(FocusOrder(c.widgets, 2, 2), c.order) << c.layout;
}

TEST(FocusOrder, ComparesGapsInScreenUnits) {
    // Fractions of a menu three times as wide as high: the gap across (0.1 of
    // the width) is wider on the screen than the gap down (0.2 of the height),
    // so the two columns come first.
    const std::vector<MenuWidget> widgets = {
        Widget("button", 0, 0, .45f, .4f), Widget("button", .55f, 0, .45f, .4f),
        Widget("button", 0, .6f, .45f, .4f), Widget("button", .55f, .6f, .45f, .4f)};
    // Width 3, height 1: the gap across is 0.1 x 3 = 0.3 and the gap down 0.2 x 1 = 0.2, so the
    // wider gap splits the columns and each is taken top to bottom: 0, 2, then 1, 3.
    EXPECT_EQ(FocusOrder(widgets, 3, 1), (std::vector<int>{0, 2, 1, 3}));
    // Square: 0.1 across against 0.2 down, so the rows split first and the order reads row by row.
    EXPECT_EQ(FocusOrder(widgets, 1, 1), (std::vector<int>{0, 1, 2, 3}));
}

class MenuKeys : public MenuFolderTest {
protected:
    // The downcast relies on the menu's click sound being a SilentSound, as in these tests; it
    // returns how often a click was played.
    int Plays(const Menu& menu) { return static_cast<SilentSound&>(*menu.ClickSound()).Plays(); }
};

TEST_F(MenuKeys, FocusMovesInReadingOrderAndWrapsRound) {
    // File order is Last, label, First, Middle; top to bottom the buttons are 2 (y .3), 3 (y .5)
    // and 0 (y .7), and the label takes no focus.
    auto menu = LoadMenu(std::string(kHeader) +
                         "button:.1,.7,.8,.1,button.bmp,Last,last\n"
                         "label:.1,.1,.8,.1,Title\n"
                         "button:.1,.3,.8,.1,button.bmp,First,first\n"
                         "button:.1,.5,.8,.1,button.bmp,Middle,middle\n");
    EXPECT_EQ(menu->Focus(), -1);
    struct Step {
        int move, focus;
    };
    // Trace: from no focus +1 gives the first, 2; then 3 and 0, and past the end it wraps to 2; -1
    // from 2 wraps back to 0, then 3.
    const Step steps[] = {{1, 2}, {1, 3}, {1, 0}, {1, 2}, {-1, 0}, {-1, 3}};
    for (const Step& s : steps) {
        menu->MoveFocus(s.move);
        EXPECT_EQ(menu->Focus(), s.focus) << s.move;
    }
    menu->ClearFocus();
    menu->MoveFocus(-1);  // from no focus, back: the last one
    EXPECT_EQ(menu->Focus(), 0);
    EXPECT_TRUE(host.commands.empty());
    EXPECT_EQ(Plays(*menu), 0);  // moving the focus is silent
}

TEST_F(MenuKeys, LeftAndRightChangeSlidersAndLists) {
    WriteFile("three.txt", "a\nb\nc\n");
    struct Case {
        const char* kind;
        double start;
        int direction;
        const char* value;  // after the key; "" when nothing changes
    };
    // Sliders step by a tenth and snap to the tenths: 0.55 goes to .6 or .5, 0.95 up stops at 1,
    // and 1.5 down is clamped to 1 rather than 1.4; at either end nothing is stored. Lists wrap
    // over their three entries; check boxes and buttons ignore the keys.
    const Case cases[] = {
        {"slider", 0.5, 1, ".6"},   {"slider", 0.5, -1, ".4"},  {"slider", 0.55, 1, ".6"},
        {"slider", 0.55, -1, ".5"}, {"slider", 0.3, 1, ".4"},   {"slider", 0.95, 1, "1"},
        {"slider", 1, 1, ""},       {"slider", 0, -1, ""},      {"slider", 1.5, -1, "1"},
        {"list", 2, 1, "0"},        {"list", 0, -1, "2"},       {"list", 1, 1, "2"},
        {"check", 0, 1, ""},        {"button", 0, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.start) + " " +
                     std::to_string(c.direction));
        // One host serves every case, so the setting is set and the stored writes cleared each
        // time; the menu reads the setting when it loads.
        host.settings["key"] = c.start;
        host.stored.clear();
        const std::string kind = c.kind;
        // The widget line after the rectangle: lists take picture, setting and entry file, buttons
        // picture, text and command; sliders and check boxes share the picture-and-setting form.
        const std::string rest = kind == "list"     ? "button.bmp,key,three.txt"
                                 : kind == "button" ? "button.bmp,B,cmd"
                                                    : "slider.bmp,key";
        auto menu = LoadMenu(std::string(kHeader) + kind + ":0,0,1,.5," + rest + "\n");
        menu->StepFocused(c.direction);  // no focus: nothing
        EXPECT_TRUE(host.stored.empty());
        menu->MoveFocus(1);
        menu->StepFocused(c.direction);
        // A non-empty expected value means the key must change the widget, store the setting once
        // and click once.
        if (*c.value) {
            EXPECT_EQ(menu->Widgets()[0].value, c.value);
            ASSERT_EQ(host.stored.size(), 1u);
            EXPECT_NEAR(host.stored[0].second, std::stod(c.value), 1e-6);
            EXPECT_EQ(Plays(*menu), 1);
        } else {
            EXPECT_TRUE(host.stored.empty());
            EXPECT_EQ(Plays(*menu), 0);
        }
        EXPECT_TRUE(host.commands.empty());
    }
}

TEST_F(MenuKeys, EnterPressesTheFocusedButtonOrBoxElseRunsTheStandardLine) {
    WriteFile("three.txt", "a\nb\nc\n");
    auto menu = LoadMenu("cap,standard,cancel\n2,2,c\nbraun.bmp\nletter.bmp\n"
                         "button:0,0,1,.2,button.bmp,B,pressed\n"
                         "check:0,.3,.1,.1,button.bmp,flag\n"
                         "list:0,.5,1,.2,button.bmp,pick,three.txt\n");
    menu->Enter();  // no focus
    menu->MoveFocus(1);
    menu->Enter();  // the button
    menu->MoveFocus(1);
    menu->Enter();  // the check box: ticked
    EXPECT_EQ(menu->Widgets()[1].value, "1");
    menu->MoveFocus(1);
    menu->Enter();  // the list: the standard line
    menu->Cancel();
    // Enter without a focus, like Enter on a list, runs the standard line; Cancel runs the cancel
    // line.
    EXPECT_EQ(host.commands, (std::vector<std::string>{"standard", "pressed", "standard", "cancel"}));
    EXPECT_EQ(host.stored, (std::vector<std::pair<std::string, float>>{{"flag", 1.0f}}));
    // One click for each of the four Enters and one for Cancel.
    EXPECT_EQ(Plays(*menu), 5);
}

TEST_F(MenuKeys, EnterMayReplaceTheMenuItsButtonBelongsTo) {
    std::unique_ptr<Menu> current;
    // The command callback replaces the menu from inside the old menu's Enter, which destroys that
    // menu while its Enter call is still running.
    host.onCommand = [&](const std::string&) { current = std::make_unique<Menu>(host); };
    current = LoadMenu(std::string(kHeader) + "button:0,0,1,1,button.bmp,B,SetMenu_Main\n");
    current->MoveFocus(1);
    current->Enter();
    ASSERT_TRUE(current);
    EXPECT_EQ(current->Focus(), -1);  // the new menu starts without a focus
    EXPECT_EQ(host.commands, (std::vector<std::string>{"SetMenu_Main"}));
}

// The texture of each quad drawn, by file name; "" for text and untextured ones.
std::vector<std::string> Pictures(const Menu& menu) {
    std::vector<std::string> names;
    for (const TexturedItem& item : menu.Geometry().TexturedItems())
        names.push_back(item.Texture && item.List.empty() ? item.Texture->Name() : "");
    return names;
}

TEST_F(MenuKeys, LitButtonUnderThePointerAndAFrameRoundTheFocus) {
    WriteBmpFile("button_lit.bmp", Image(8, 8));
    WriteBmpFile("focus.bmp", Image(8, 8));
    auto menu = LoadMenu(std::string(kHeader) +
                         "button:0,0,1,.5,button.bmp,Top,top\n"
                         "slider:0,.5,1,.5,slider.bmp,speed\n");
    menu->Draw({0, 0, 0}, {0, 0, 1}, {0, 1, 0}, true);
    // Background, button and its text, three slider parts.
    EXPECT_EQ(Pictures(*menu),
              (std::vector<std::string>{"", "button.bmp", "", "slider.bmp", "slider.bmp", "slider.bmp"}));

    // Screen point (0, 0.5) lies in the top half, the button's box on this centred 2 x 2 menu;
    // PointerAt returns the widget under the point.
    EXPECT_EQ(menu->PointerAt(0, 0.5f), 0);
    menu->MoveFocus(1);
    menu->MoveFocus(1);  // the slider
    menu->Draw({0, 0, 0}, {0, 0, 1}, {0, 1, 0}, true);
    // The pointer over the button draws it with its lit picture; the focused slider gains four
    // focus.bmp quads after the widgets.
    EXPECT_EQ(Pictures(*menu),
              (std::vector<std::string>{"", "button_lit.bmp", "", "slider.bmp", "slider.bmp",
                                        "slider.bmp", "focus.bmp", "focus.bmp", "focus.bmp",
                                        "focus.bmp"}));
    // The frame lies along the inside of the slider's box (the lower half of
    // the screen, 1/16 world unit a screen unit up, 16/9 of that across on
    // the null device's 1280x720 picture), in front of its face.
    const auto& items = menu->Geometry().TexturedItems();
    float left = 1, right = -1, top = -1, bottom = 1;
    for (std::size_t k = 6; k < items.size(); ++k)
        for (const TexturedVertex& v : items[k].Strip) {
            left = std::min(left, v.x), right = std::max(right, v.x);
            top = std::max(top, v.y), bottom = std::min(bottom, v.y);
            EXPECT_LT(v.z, items[3].Strip[0].z);
        }
    EXPECT_NEAR(left, -0.0625f * 1280 / 720, 1e-6);
    EXPECT_NEAR(right, 0.0625f * 1280 / 720, 1e-6);
    EXPECT_NEAR(top, 0, 1e-6);
    EXPECT_NEAR(bottom, -0.0625f, 1e-6);

    // Away from the widgets nothing is lit but the focus.
    EXPECT_EQ(menu->PointerAt(2, 2), -1);
    // The pointer has left every widget, so the button falls back to its own picture while the
    // four focus quads stay.
    menu->Draw({0, 0, 0}, {0, 0, 1}, {0, 1, 0}, true);
    EXPECT_EQ(Pictures(*menu)[1], "button.bmp");
    EXPECT_EQ(Pictures(*menu).size(), 10u);
}

TEST_F(MenuKeys, ButtonWithoutALitPictureKeepsItsOwn) {
    // No button_lit.bmp exists in this test's fresh folder, so the focused button is drawn with
    // button.bmp.
    auto menu = LoadMenu(std::string(kHeader) + "button:0,0,1,1,button.bmp,B,cmd\n");
    menu->MoveFocus(1);
    menu->Draw({0, 0, 0}, {0, 0, 1}, {0, 1, 0}, true);
    const std::vector<std::string> pictures = Pictures(*menu);
    ASSERT_EQ(pictures.size(), 7u);  // background, button, text, four bars
    EXPECT_EQ(pictures[1], "button.bmp");
    // The lit name puts _lit before the extension; a dot in a folder name is no extension, and a
    // name without one gets _lit at the end.
    EXPECT_EQ(LitPictureName("button.bmp"), "button_lit.bmp");
    EXPECT_EQ(LitPictureName("./pics.v2/knob"), "./pics.v2/knob_lit");
}

}  // namespace
