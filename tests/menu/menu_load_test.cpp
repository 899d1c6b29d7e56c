// Loading menus: creation defaults, header, rectangle, font, widget lines,
// list files and the errors that name file and line.
#include <gtest/gtest.h>

#include "menu/menu_error.h"
#include "menu_fixture.h"
#include "platform/bmp_file.h"
#include "platform/sound.h"

namespace {

using MenuLoad = MenuFolderTest;

// One well-formed widget line, appended wherever a test is about the header so the menu has
// something to show.
constexpr const char* kOkButton = "button:.3,.4,.4,.2,button.bmp,OK,GameMode\n";

TEST_F(MenuLoad, NewMenuHasTheDefaults) {
    // Built without a file: the constructor alone gives these defaults, reads the font and click
    // sound from the current folder and takes the volume from the host's VolumeLong.
    Menu menu(host);
    EXPECT_EQ(menu.Caption(), "menu");
    EXPECT_EQ(menu.StandardOperation, "GameMode");
    EXPECT_EQ(menu.CancelOperation, "GameMode");
    EXPECT_FLOAT_EQ(menu.LeftBorder, -1);
    EXPECT_FLOAT_EQ(menu.Bottom, -1);
    EXPECT_FLOAT_EQ(menu.Width, 2);
    EXPECT_FLOAT_EQ(menu.Height, 2);
    EXPECT_EQ(menu.WidgetCount(), 0);
    ASSERT_TRUE(menu.LetterTexture());
    ASSERT_TRUE(menu.ClickSound());
    EXPECT_EQ(menu.ClickSound()->GetVolume(), -1500);

    menu.Standard();
    menu.Cancel();
    EXPECT_EQ(host.commands, (std::vector<std::string>{"GameMode", "GameMode"}));
    EXPECT_EQ(static_cast<SilentSound&>(*menu.ClickSound()).Plays(), 2);
}

TEST_F(MenuLoad, FontSizeFollowsThePicture) {
    // 256 x 96 pixels are 6773 x 2540 hundredths of a millimetre: the size
    // rule gives 677 x 254, which sets the proportions; the texture keeps the
    // picture's own size rather than being enlarged.
    Menu menu(host);
    EXPECT_EQ(menu.LetterTexture()->Width(), 256);
    EXPECT_EQ(menu.LetterTexture()->Height(), 96);
    // Trace: 2.333333 x 254 / 677 is about 0.8754.
    EXPECT_NEAR(menu.HeightThroughWidth(), 2.333333 * 254 / 677, 1e-6);

    // 2 x 3 pixels: 53 x 79 hundredths, so the rule's size is 5 x 8.
    WriteBmpFile("tiny.bmp", Image(2, 3));
    // Written as tiny.bmp and loaded as TINY.BMP: file names are matched without regard to case.
    menu.LoadLetterList("TINY.BMP");
    EXPECT_EQ(menu.LetterTexture()->Width(), 2);
    // Trace: 2.333333 x 8 / 5 is about 3.7333; the rule's size sets the proportion, not the 2 x 3
    // pixels.
    EXPECT_NEAR(menu.HeightThroughWidth(), 2.333333 * 8 / 5, 1e-6);
}

TEST_F(MenuLoad, PicturesInUseAreShared) {
    const char* text = "cap,GameMode,GameMode\n2,2,c\nbraun.bmp\nletter.bmp\n"
                       "button:0,0,1,.5,button.bmp,A,a\nbutton:0,.5,1,.5,BUTTON.BMP,B,b\n";
    auto first = LoadMenu(text);
    EXPECT_EQ(first->Widgets()[0].texture, first->Widgets()[1].texture);
    auto second = LoadMenu(text);
    // A second menu loaded while the first still holds the texture gets the same one, and the font
    // too.
    EXPECT_EQ(second->Widgets()[0].texture, first->Widgets()[0].texture);
    EXPECT_EQ(second->LetterTexture(), first->LetterTexture());
    // A picture written anew is read anew.
    WriteBmpFile("button.bmp", Image(16, 16));
    // The file's content changed, so the third menu must not get the first texture back.
    auto third = LoadMenu(text);
    EXPECT_NE(third->Widgets()[0].texture, first->Widgets()[0].texture);
}

TEST_F(MenuLoad, MissingClickSoundLeavesTheMenuSilent) {
    std::filesystem::remove("click.wav");
    Menu menu(host);
    // Without click.wav the menu has no click sound, yet Standard still runs its command.
    EXPECT_FALSE(menu.ClickSound());
    menu.Standard();
    EXPECT_EQ(host.commands.size(), 1u);
}

TEST_F(MenuLoad, HeaderTextFields) {
    auto menu = LoadMenu("Title a#13b;c,ResetView SetMenu_Exit,WriteX;Y\n2,2,c\nbraun.bmp\nletter.bmp\n" +
                         std::string(kOkButton) + "end\n");
    // #13 becomes a CR LF pair and ; a comma, since commas split the fields: Title a#13b;c reads
    // Title a, CR LF, b,c. Spaces inside a field are kept.
    EXPECT_EQ(menu->Caption(), "Title a\r\nb,c");
    EXPECT_EQ(menu->StandardOperation, "ResetView SetMenu_Exit");
    EXPECT_EQ(menu->CancelOperation, "WriteX,Y");
}

// Enter may do nothing; Escape must lead out of the menu.
TEST_F(MenuLoad, EnterMayRunNothingButEscapeMustLeave) {
    // An empty caption and an empty Enter command are accepted.
    auto menu = LoadMenu(",,GameMode\n2,2,c\n\n\n" + std::string(kOkButton));
    EXPECT_EQ(menu->Caption(), "");
    EXPECT_EQ(menu->StandardOperation, "");
    EXPECT_EQ(menu->CancelOperation, "GameMode");
    for (const char* header : {"", "cap,GameMode", "cap,GameMode,  ,SetMenu_Main"}) {
        WriteFile("menu_test.txw", header + std::string("\n2,2,c\n\n\n") + kOkButton);
        Menu trap(host);
        try {
            trap.LoadFromFile("menu_test.txw");
            ADD_FAILURE() << "a menu without a way out loaded: " << header;
        } catch (const MenuFileError& e) {
            EXPECT_STREQ(e.what(),
                         "menu_test.txw:1: no way out: the third field (the command of Escape) is empty");
        }
    }
}

TEST_F(MenuLoad, Rectangle) {
    struct Case { const char* line; float width, height, left, bottom; };
    // After width and height comes either c, in either case, which centres the rectangle (1,.5,C
    // gives left -0.5, bottom -0.25), or an explicit left and bottom; with neither, both are 0.
    const Case cases[] = {
        {"2,2,c", 2, 2, -1, -1},
        {"1,.5,C", 1, 0.5f, -0.5f, -0.25f},
        {"1,1,0,0", 1, 1, 0, 0},
        {"2,2", 2, 2, 0, 0},
        {"1.5,1,-.5,-1", 1.5f, 1, -0.5f, -1},
    };
    for (const Case& c : cases) {
        auto menu = LoadMenu(std::string("cap,,GameMode\n") + c.line + "\nbraun.bmp\nletter.bmp\n" + kOkButton);
        EXPECT_FLOAT_EQ(menu->Width, c.width) << c.line;
        EXPECT_FLOAT_EQ(menu->Height, c.height) << c.line;
        EXPECT_FLOAT_EQ(menu->LeftBorder, c.left) << c.line;
        EXPECT_FLOAT_EQ(menu->Bottom, c.bottom) << c.line;
    }
}

TEST_F(MenuLoad, WidgetLinesCommentsAndEnd) {
    // CR LF endings are accepted. Kinds match in any case and are stored lower case; a line
    // starting with ' is skipped, as is one without a colon; End stops reading, so the last button
    // never loads.
    auto menu = LoadMenu(
        "cap,,GameMode\r\n2,2,c\r\nbraun.bmp\r\nletter.bmp\r\n"
        "Button:.1,.2,.3,.4,button.bmp,OK,GameMode\r\n"
        "'button:0,0,1,1,button.bmp,Hidden,ExitZorvane\r\n"
        "a line without a colon\r\n"
        "LABEL:0,.5,1,.1,a#13b;c,5\r\n"
        "frame:0,0,.5,.5\r\n"
        "End\r\n"
        "button:0,0,1,1,button.bmp,After,ExitZorvane\r\n");
    ASSERT_EQ(menu->WidgetCount(), 3);
    const MenuWidget& button = menu->Widgets()[0];
    EXPECT_EQ(button.kind, "button");
    EXPECT_FLOAT_EQ(button.x, 0.1f);
    EXPECT_FLOAT_EQ(button.y, 0.2f);
    EXPECT_FLOAT_EQ(button.w, 0.3f);
    EXPECT_FLOAT_EQ(button.h, 0.4f);
    EXPECT_EQ(button.value, "OK");
    EXPECT_EQ(button.target, "GameMode");
    EXPECT_TRUE(button.texture);

    const MenuWidget& label = menu->Widgets()[1];
    EXPECT_EQ(label.kind, "label");
    EXPECT_EQ(label.value, "a\r\nb,c");
    // The text is decoded as in the header; the label's field after its text lands in items.
    EXPECT_EQ(label.items, (std::vector<std::string>{"5"}));

    EXPECT_EQ(menu->Widgets()[2].kind, "frame");
    // The frame covers the top left point but is never hit; the button spans screen x -1 + 0.1 x 2
    // = -0.8 to -0.2, so -0.9 misses it.
    EXPECT_EQ(menu->MouseOverObject(-0.9f, 0.9f), -1);
}

TEST_F(MenuLoad, SettingWidgetsShowTheCurrentValue) {
    host.settings = {{"gamespeed", 0.5}, {"nosound", -1}, {"armycombinations", 2}};
    // Trailing blank and space-only lines are dropped; an empty line between entries is an error
    // instead (see the limits test).
    WriteFile("playable.txt", "human-human\nhuman-ridu\nridu-human\n\n  \n");
    auto menu = LoadMenu(
        "cap,GameMode,GameMode\n2,2,c\nbraun.bmp\nletter.bmp\n"
        "slider:0,0,1,.1,slider.bmp,gamespeed\n"
        "check:0,.2,.1,.1,button.bmp,nosound\n"
        "list:0,.4,1,.2,button.bmp,armycombinations,PLAYABLE.TXT\n"
        "list:0,.7,1,.2,button.bmp,whitesqr,playable.txt\n");
    ASSERT_EQ(menu->WidgetCount(), 4);
    EXPECT_EQ(menu->Widgets()[0].target, "gamespeed");
    EXPECT_EQ(menu->Widgets()[0].value, ".5");
    EXPECT_EQ(menu->Widgets()[1].value, "-1");
    const MenuWidget& list = menu->Widgets()[2];
    EXPECT_EQ(list.value, "2");
    // The list's items start with its file name as written in the line, followed by the entries.
    EXPECT_EQ(list.items,
              (std::vector<std::string>{"PLAYABLE.TXT", "human-human", "human-ridu", "ridu-human"}));
    // whitesqr has no setting and the host answers 0, so the list starts at its first entry.
    EXPECT_EQ(menu->Widgets()[3].value, "0");
}

TEST_F(MenuLoad, EngineWrittenMenu) {
    host.settings = {{"AdvancedWhiteEngineOptions_searchdepth", 0.25}};
    std::filesystem::copy_file("button.bmp", "mmain.bmp");
    WriteFile("menu_AdvancedWhiteEngineOptions.txw",
              "Engine,WriteAdvancedWhiteEngineOptions SetMenu_EngineOptions,SetMenu_EngineOptions\r\n"
              "2,2,c\r\nbraun.bmp\r\nletter.bmp\r\n"
              "picture:0,0,1,.1,mmain.bmp\r\n"
              "button:.3,.9,.4,.09,button.bmp,OK,WriteAdvancedWhiteEngineOptions SetMenu_EngineOptions\r\n"
              "label:.05,.25,.4,.05,Calculation Depth\r\n"
              "slider:.05,.3,.4,.1,slider.bmp,AdvancedWhiteEngineOptions_searchdepth\r\n"
              "end\r\n");
    Menu menu(host);
    // The file was written with capitals and is opened by its lower-case name.
    menu.LoadFromFile("menu_advancedwhiteengineoptions.txw");
    ASSERT_EQ(menu.WidgetCount(), 4);
    // A label with no field after its text gets one empty item.
    EXPECT_EQ(menu.Widgets()[2].items, (std::vector<std::string>{""}));
    EXPECT_EQ(menu.Widgets()[3].value, ".25");
    EXPECT_EQ(menu.Widgets()[1].target, "WriteAdvancedWhiteEngineOptions SetMenu_EngineOptions");
}

TEST_F(MenuLoad, ErrorsNameFileAndLine) {
    struct Case { const char* widgets; const char* file; int line; const char* mention; int kept; };
    const Case cases[] = {
        {"button:0,0,1,1,button.bmp,A,B\nlist:0,0,1,1,button.bmp,key,nolist.txt\n",
         "menu_test.txw", 6, "nolist.txt", 1},
        {"picture:0,0,1,1,missing.bmp\n", "menu_test.txw", 5, "missing.bmp", 0},
        // Nothing a screen could show: no widget line, or none of a known kind.
        {"", "menu_test.txw", 0, "no widget line", 0},
        {"'button:0,0,1,1,button.bmp,A,B\nframe:0,0,1,1\nend\nbutton:0,0,1,1,button.bmp,A,B\n",
         "menu_test.txw", 0, "no widget line", 1},
        {"\x8F\x01:\xFF,\x02\n\xC3\x28", "menu_test.txw", 0, "no widget line", 1},
        // Numbers no menu measure comes near.
        {"button:0,1e9,1,1,button.bmp,A,B\n", "menu_test.txw", 5, "\"1e9\" is out of range", 0},
        {"label:0,0,nan,1,A\n", "menu_test.txw", 5, "\"nan\" is out of range", 0},
    };
    for (const Case& c : cases) {
        WriteFile("menu_test.txw", std::string("cap,GameMode,GameMode\n2,2,c\nbraun.bmp\nletter.bmp\n") + c.widgets);
        Menu menu(host);
        try {
            menu.LoadFromFile("menu_test.txw");
            ADD_FAILURE() << "no error for " << c.widgets;
        } catch (const MenuFileError& e) {
            EXPECT_EQ(e.File(), c.file);
            EXPECT_EQ(e.Line(), c.line);
            EXPECT_NE(std::string(e.what()).find(c.mention), std::string::npos) << e.what();
        }
        // Widgets read before the failing line are not removed.
        EXPECT_EQ(menu.WidgetCount(), c.kept);
    }
}

// Limits that keep a broken or hostile menu from costing memory and frame
// time: widgets, the text of a label or button, a line, a list's entries.
TEST_F(MenuLoad, LimitsNameFileAndLine) {
    std::string manyLabels;
    for (int i = 0; i < 501; ++i) manyLabels += "label:0,0,1,1,A\n";
    std::string manyEntries;
    for (int i = 0; i < 1001; ++i) manyEntries += "entry\n";
    struct Case { std::string widgets, listFile, file; int line; std::string message; };
    const Case cases[] = {
        {manyLabels, "", "menu_test.txw", 505, "more than 500 widgets"},
        {"label:0,0,1,1," + std::string(2001, 'x') + "\n", "", "menu_test.txw", 5,
         "the text has 2001 characters, more than 2000"},
        {"label:0,0,1,1," + std::string(17000, 'x') + "\n", "", "menu_test.txw", 5,
         "the line has 17014 characters, more than 16384"},
        {"list:0,0,1,1,button.bmp,key,list.txt\n", "a\n\nb\n", "list.txt", 2, "the entry is empty"},
        {"list:0,0,1,1,button.bmp,key,list.txt\n", "a\n" + std::string(256, 'y') + "\n", "list.txt",
         2, "is longer than 255 characters"},
        {"list:0,0,1,1,button.bmp,key,list.txt\n", manyEntries, "list.txt", 1001, "more than 1000 entries"},
    };
    for (const Case& c : cases) {
        WriteFile("menu_test.txw", "cap,GameMode,GameMode\n2,2,c\nbraun.bmp\nletter.bmp\n" + c.widgets);
        // list.txt is written only for the list cases; the others never open it.
        if (!c.listFile.empty()) WriteFile("list.txt", c.listFile);
        Menu menu(host);
        try {
            menu.LoadFromFile("menu_test.txw");
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const MenuFileError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(c.file + ":" + std::to_string(c.line) + ": "), std::string::npos) << what;
            EXPECT_NE(what.find(c.message), std::string::npos) << what;
            // Under 400 characters even for the 17014-character line, so the message cannot quote
            // it whole.
            EXPECT_LT(what.size(), 400u) << "the message echoes too much";
        }
    }
}

TEST_F(MenuLoad, MissingMenuFileAndFont) {
    Menu menu(host);
    EXPECT_THROW(menu.LoadFromFile("menu_none.txw"), MenuFileError);
    WriteFile("menu_test.txw", "cap,,GameMode\n2,2,c\nbraun.bmp\nnofont.bmp\n");
    try {
        menu.LoadFromFile("menu_test.txw");
        ADD_FAILURE() << "no error";
    } catch (const MenuFileError& e) {
        // The font name is the fourth header line, so the error points there.
        EXPECT_EQ(e.Line(), 4);
        EXPECT_NE(std::string(e.what()).find("nofont.bmp"), std::string::npos) << e.what();
    }
}

}  // namespace
