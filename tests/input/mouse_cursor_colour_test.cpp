// The pointer's style picks its colour: 0 grey, 1 yellow; its outline is black.

#include <gtest/gtest.h>

#include "input/mouse_cursor.h"
#include "tests/render/texture_fixture.h"

namespace {

using MouseCursorColour = SharedTexturesTest;

TEST_F(MouseCursorColour, StyleChoosesGreyOrYellow) {
  struct Case { int16_t style; const char* file; } cases[] = {{0, "grau.bmp"}, {1, "gelb.bmp"}};
  for (const Case& c : cases) {
    DrawFieldCollection arrow = MakeMouseCursor({0, 1, -3}, {0, 0, 1}, {0, 1, 0}, 0.2f, 0.1f, c.style, 1);
    ASSERT_EQ(arrow.TexturedItems().size(), 4u);  // head and shaft, then their outline
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(NameOf(arrow.TexturedItems()[i].Texture), i < 2 ? c.file : "stdschwarz.bmp");
  }
}

}  // namespace
