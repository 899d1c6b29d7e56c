/*
 * Gives each menu test its own temporary game folder: SetUp creates it, makes it the current
 * folder and writes the font sheet, two pictures and a click sound, so menus find them by bare
 * name; TearDown steps out and deletes it.
 */
#include "menu_fixture.h"

#include <fstream>
#include <unistd.h>

#include "platform/bmp_file.h"

namespace fs = std::filesystem;

void MenuFolderTest::SetUp() {
    std::string pattern = (fs::temp_directory_path() / "zv_menu_XXXXXX").string();
    // mkdtemp fills in the XXXXXX inside the string's own buffer, so pattern then holds the
    // created path.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    previous_ = fs::current_path();
    fs::current_path(folder_);
    // A font sheet of 16 x 6 cells of 16 x 16 pixels, and two small pictures.
    WriteBmpFile("letter.bmp", Image(256, 96));
    WriteBmpFile("button.bmp", Image(8, 8));
    WriteBmpFile("slider.bmp", Image(115, 8));
    // The length argument keeps the embedded zero bytes, where a plain C string would end.
    WriteFile("click.wav", std::string("RIFF\x24\0\0\0WAVEfmt ", 16));
}

void MenuFolderTest::TearDown() {
    fs::current_path(previous_);
    fs::remove_all(folder_);
}

void MenuFolderTest::WriteFile(const std::string& name, const std::string& text) {
    std::ofstream(name, std::ios::binary) << text;
}

std::unique_ptr<Menu> MenuFolderTest::LoadMenu(const std::string& text) {
    WriteFile("menu_test.txw", text);
    auto menu = std::make_unique<Menu>(host);
    menu->LoadFromFile("menu_test.txw");
    return menu;
}
