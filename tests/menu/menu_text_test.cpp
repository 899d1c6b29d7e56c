// Texts a menu takes from the game: "${name}" in labels and button captions.
#include <gtest/gtest.h>

#include "menu/menu_text.h"
#include "menu_fixture.h"

namespace {

class TextHost : public FakeHost {
public:
    std::optional<std::string> GetText(const std::string& name) override {
        asked.push_back(name);
        if (name == "result") return std::string("White wins by checkmate");
        if (name == "empty") return std::string();
        return std::nullopt;
    }
    std::vector<std::string> asked;
};

TEST(MenuText, PlaceholdersTakeTheGamesTexts) {
    TextHost host;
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
    FakeHost plain;  // a game that gives no texts
    EXPECT_EQ(FillPlaceholders("${result}", plain), "${result}");
}

class MenuTextFile : public MenuFolderTest {};

TEST_F(MenuTextFile, LabelsAndButtonsAskWhenTheMenuIsLoaded) {
    TextHost texts;
    WriteFile("menu_end.txw",
              "End,GameMode,GameMode\n2,2,c\nbraun.bmp\nletter.bmp\n"
              "label:0,0,1,.2,${result},5\n"
              "button:0,.5,1,.2,button.bmp,Again: ${result},${result}\n");
    Menu menu(texts);
    menu.LoadFromFile("menu_end.txw");
    EXPECT_EQ(menu.Widgets()[0].value, "White wins by checkmate");
    EXPECT_EQ(menu.Widgets()[1].value, "Again: White wins by checkmate");
    EXPECT_EQ(menu.Widgets()[1].target, "${result}");  // commands are taken as written
    EXPECT_EQ(texts.asked.size(), 2u);
}

}  // namespace
