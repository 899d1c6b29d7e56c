// Reading menu and list files: line ends and names in any letter case.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "menu/menu_error.h"
#include "menu/text_file.h"
#include "text/file_lookup.h"

namespace fs = std::filesystem;

namespace {

// Each test gets its own new folder under the system temp directory, and the folder is removed
// with its files afterwards, so files from one test never reach another.
class TextFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "zv_menu_text_XXXXXX").string();
        // mkdtemp rewrites the trailing XXXXXX of the pattern in place. That is why pattern.data()
        // is passed and the rewritten pattern becomes folder_. A null return stops the test at
        // setup.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { fs::remove_all(folder_); }
    // The bytes are written in binary mode so "\r\n" reaches the file unchanged. The temporary
    // stream closes at the end of the statement, before the path is returned.
    std::string Write(const std::string& name, const std::string& bytes) {
        std::ofstream(folder_ / name, std::ios::binary) << bytes;
        return (folder_ / name).string();
    }
    fs::path folder_;
};

TEST_F(TextFileTest, LinesWithoutTheirEnds) {
    // "\r\n" and "\n" both end a line, and a last line with no end still counts.
    auto path = Write("l.txt", "one\r\ntwo\nthree");
    EXPECT_EQ(ReadTextLines(path), (std::vector<std::string>{"one", "two", "three"}));
    path = Write("e.txt", "");
    EXPECT_TRUE(ReadTextLines(path).empty());
    // Empty lines are kept, but the final "\n" adds no empty line after "x".
    path = Write("b.txt", "\r\n\nx\n");
    EXPECT_EQ(ReadTextLines(path), (std::vector<std::string>{"", "", "x"}));
    // The three bytes in front of the caption are not part of the first line.
    path = Write("m.txt", "\xEF\xBB\xBFMain menu,GameMode\n");
    EXPECT_EQ(ReadTextLines(path), (std::vector<std::string>{"Main menu,GameMode"}));
}

TEST_F(TextFileTest, NamesMatchInAnyLetterCase) {
    Write("menu_AdvancedWhiteEngineOptions.txw", "caption\n");
    // The name searched for is all lower case while the file on disk has capitals; the result
    // gives the spelling found on disk.
    auto found = zv::FindFileIgnoringCase((folder_ / "menu_advancedwhiteengineoptions.txw").string());
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(fs::path(*found).filename(), "menu_AdvancedWhiteEngineOptions.txw");
    // ReadTextLines finds the file through an all-capitals name, so it matches names the same way.
    EXPECT_EQ(ReadTextLines((folder_ / "MENU_ADVANCEDWHITEENGINEOPTIONS.TXW").string()).size(), 1u);
}

// File() returns the full path that was asked for, and what() contains the file's name.
TEST_F(TextFileTest, MissingFileErrorNamesIt) {
    const std::string name = (folder_ / "menu_none.txw").string();
    try {
        ReadTextLines(name);
        FAIL() << "no error";
    } catch (const MenuFileError& e) {
        EXPECT_EQ(e.File(), name);
        EXPECT_NE(std::string(e.what()).find("menu_none.txw"), std::string::npos);
    }
}

}  // namespace
