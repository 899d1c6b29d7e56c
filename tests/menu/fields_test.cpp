// Field readers and number fields of menu files and command lines.
#include <gtest/gtest.h>

#include "menu/fields.h"

namespace {

// Each call returns the text before the first comma and removes it along with that comma, so two
// commas in a row give "".
TEST(PopField, TakesFieldsFromTheFront) {
    std::string text = "a,bc,,d";
    EXPECT_EQ(PopField(text), "a");
    EXPECT_EQ(text, "bc,,d");
    EXPECT_EQ(PopField(text), "bc");
    EXPECT_EQ(PopField(text), "");
    EXPECT_EQ(text, "d");
}

TEST(PopField, WithoutCommaGivesEmptyAndKeepsText) {
    std::string text = "last";
    EXPECT_EQ(PopField(text), "");
    EXPECT_EQ(text, "last");
}

// As the cases show, "#13" and a literal backslash-n each become CR LF, ";" becomes a comma, and
// the field ends at the first real comma.
TEST(PopTextField, TurnsMarksIntoBreaksAndCommas) {
    struct Case { const char* line; const char* field; };
    const Case cases[] = {
        {"a#13b;c,rest", "a\r\nb,c"},
        {"one\\ntwo,", "one\r\ntwo"},
        {"WriteX;SetMenu_A,", "WriteX,SetMenu_A"},
        {"plain,", "plain"},
        {"#13#13,", "\r\n\r\n"},
    };
    for (const Case& c : cases) {
        std::string text = c.line;
        EXPECT_EQ(PopTextField(text), c.field) << c.line;
    }
}

}  // namespace
