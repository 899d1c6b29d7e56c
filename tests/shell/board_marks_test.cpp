/*
 * Checks on the null device which mark textures the board draws in one pass, as set by the cursor,
 * the mode and the symbols setting. DrawnTextures collects the texture names from the NullDevice's
 * draw records, so each test skips on any other device. Each case sets the form's fields, runs one
 * pass with Passes(1) and then looks at the names drawn.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/bmp_file.h"
#include "platform/image.h"
#include "platform/null_device.h"
#include "shell_fixture.h"

namespace {

using BoardMarks = ShellFolderTest;

// Names of the textures drawn in the last pass.
std::set<std::string> DrawnTextures() {
  std::set<std::string> names;
  auto* device = dynamic_cast<NullDevice*>(&TheDevice());
  // On any device other than the null device there are no draw records to read, so the set stays
  // empty.
  if (!device) return names;
  for (const NullDevice::DrawRecord& d : device->Draws())
    if (d.texture) names.insert(d.texture->Name());
  return names;
}

TEST_F(BoardMarks, CursorColourTellsWhatEnterWouldDo) {
  if (!dynamic_cast<NullDevice*>(&TheDevice())) GTEST_SKIP() << "not on the null device";
  Form1& f = MakeForm();
  f.ExecuteCommand("ResetGame");
  struct Case {
    bool select;
    int cursorX, cursorY;
    const char* shown;  // besides the selection's light blue
    const char* notShown;
  };
  const Case cases[] = {
      {false, 4, 1, "hblau.bmp", "rot.bmp"},    // an own piece: Enter selects
      {true, 4, 3, "hgruen.bmp", "rot.bmp"},    // e2-e4: allowed
      {true, 4, 4, "rot.bmp", "hgruen.bmp"},    // e2-e5: refused
  };
  for (const Case& c : cases) {
    // Mode 1 shows the marks; the end of the test shows mode 0 drawing none.
    f.Mode = 1;
    f.Cursor.HasSelection = c.select;
    // The selected square stays at column 4, row 1 in every case, and only the cursor moves.
    f.Cursor.SelectedX = 4;
    f.Cursor.SelectedY = 1;
    f.Cursor.X = static_cast<int16_t>(c.cursorX);
    f.Cursor.Y = static_cast<int16_t>(c.cursorY);
    f.MouseMoves = false;  // the pointer must not move the cursor
    Passes(1);
    std::set<std::string> drawn = DrawnTextures();
    EXPECT_TRUE(drawn.count(c.shown)) << c.shown;
    EXPECT_FALSE(drawn.count(c.notShown)) << c.notShown;
    // With a selection, its light blue mark is drawn as well as the cursor's colour.
    if (c.select) {
      EXPECT_TRUE(drawn.count("hblau.bmp"));
    }
  }
  f.Mode = 0;
  Passes(1);
  EXPECT_FALSE(DrawnTextures().count("hblau.bmp"));  // no marks in the free view
}

}  // namespace

namespace {

TEST_F(BoardMarks, SymbolsFloatOverTheFiguresWhenAskedFor) {
  if (!dynamic_cast<NullDevice*>(&TheDevice())) GTEST_SKIP() << "not on the null device";
  // A blank sheet is written so that the symbols texture can load; it is drawn only after
  // showsymbols is set to -1.
  Image sheet(384, 128);
  WriteBmpFile("symbols.bmp", sheet);
  Form1& f = MakeForm();
  f.ExecuteCommand("ResetGame");
  f.Mode = 0;
  Passes(1);
  EXPECT_FALSE(DrawnTextures().count("symbols.bmp"));
  f.SetSetting("showsymbols", -1);
  Passes(1);
  EXPECT_TRUE(DrawnTextures().count("symbols.bmp"));
}

}  // namespace
