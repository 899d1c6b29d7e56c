// The marks of mode 1 on the board: the selected square as a flat light-blue
// slab, and the cursor as a frame of four bars whose colour tells whether
// Enter would select (light blue), move (light green), be refused (red) or
// do nothing (grey).

#include "chess/engine.h"
#include "render/field_collection.h"
#include "render/flat_shapes.h"
#include "render/texture_table.h"
#include "shell/form.h"

namespace {

// An axis-aligned slab or bar from its lowest corner and its size.
void AddBar(DrawFieldCollection& out, float x, float y, float z, float sx, float sy, float sz,
            const TextureRef& texture) {
  AddBox(out, {x, y, z}, {sx, 0, 0}, {0, sy, 0}, {0, 0, sz}, texture, kNoOutline);
}

bool OnBoard(int x, int y) { return x >= 0 && x < 8 && y >= 0 && y < 8; }

}  // namespace

void Form1::DrawCursorMarks() {
  DrawFieldCollection marks;
  TextureRef cursorTexture;
  if (HasSelection) {
    AddBar(marks, SelectedX + 0.001f, 0.001f, SelectedY + 0.001f, 0.998f, 0.048f, 0.998f,
           TextureByFileName("hblau.bmp"));
    bool allowed = Engine->Erlaubt(SelectedX, SelectedY, CursorX, CursorY);
    cursorTexture = TextureByFileName(allowed ? "hgruen.bmp" : "rot.bmp");
  } else {
    bool own = OnBoard(CursorX, CursorY) && Displayed[CursorX][CursorY] != 0 &&
               (Displayed[CursorX][CursorY] > 0) == (SideToMove > 0);
    cursorTexture = TextureByFileName(own ? "hblau.bmp" : "grau.bmp");
  }
  if (CursorX >= 0) {
    for (int i = 0; i < 2; ++i) {
      AddBar(marks, CursorX + 0.95f * i, 0, CursorY, 0.05f, 0.05f, 1, cursorTexture);
      AddBar(marks, CursorX, 0, CursorY + 0.95f * i, 1, 0.05f, 0.05f, cursorTexture);
    }
  }
  marks.Draw();
}
