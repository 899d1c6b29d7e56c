// Texts a menu takes from the game: "${name}" in labels and button captions.
#include <gtest/gtest.h>

#include "menu/menu_text.h"
#include "menu_fixture.h"

namespace {

// Each text goes through FillPlaceholders with host.texts as the table. A name missing from the
// table, a "${" with no closing brace, and a "$" not directly followed by "{" are all left as
// written. A known name with an empty text disappears, so "${empty}${result}" shows only the
// result.
TEST(MenuText, PlaceholdersTakeTheGamesTexts) {
    FakeHost host;
    host.texts = {{"result", "White wins by checkmate"}, {"empty", ""}};
    struct Case {
        const char* text;
        const char* shown;
    };
    const Case cases[] = {
        {"${result}", "White wins by checkmate"},
        {"Game over: ${result}!", "Game over: White wins by checkmate!"},
        {"${empty}${result}", "White wins by checkmate"},
        {"${unknown} stays", "${unknown} stays"},
        {"no end ${result", "no end ${result"},
        {"$ {result} and {result}", "$ {result} and {result}"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(FillPlaceholders(c.text, host), c.shown) << c.text;
    // With the table empty, a placeholder that was known before stays as written, just as an
    // unknown name does.
    host.texts.clear();  // a game that gives no texts
    EXPECT_EQ(FillPlaceholders("${result}", host), "${result}");
}

using MenuTextFile = MenuFolderTest;

TEST_F(MenuTextFile, LabelsAndButtonsAskWhenTheMenuIsLoaded) {
    host.texts = {{"result", "White wins by checkmate"}};
    WriteFile("menu_end.txw",
              "End,GameMode,GameMode\n2,2,c\nbraun.bmp\nletter.bmp\n"
              "label:0,0,1,.2,${result},5\n"
              "button:0,.5,1,.2,button.bmp,Again: ${result},${result}\n");
    Menu menu(host);
    menu.LoadFromFile("menu_end.txw");
    EXPECT_EQ(menu.Widgets()[0].value, "White wins by checkmate");
    EXPECT_EQ(menu.Widgets()[1].value, "Again: White wins by checkmate");
    // Only the label and the caption are filled; the command keeps "${result}" as it stands.
    EXPECT_EQ(menu.Widgets()[1].target, "${result}");  // commands are taken as written
    // The label and the caption contain one placeholder each, so two questions are asked when the
    // file loads.
    EXPECT_EQ(host.textsAsked.size(), 2u);
}

}  // namespace
