// The marks of mode 1 on the board: the selected square as a flat light-blue
// slab, and the cursor as a frame of four bars whose colour tells whether
// Enter would select (light blue), move (light green), be refused (red) or
// do nothing (grey).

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

}  // namespace

void Form1::DrawCursorMarks() {
  DrawFieldCollection marks;
  TextureRef cursorTexture;
  const BoardCursor& c = Cursor;
  if (c.HasSelection) {
    AddBar(marks, c.SelectedX + 0.001f, 0.001f, c.SelectedY + 0.001f, 0.998f, 0.048f, 0.998f,
           TextureByFileName("hblau.bmp"));
    bool allowed = Game.Allows(c.SelectedX, c.SelectedY, c.X, c.Y);
    cursorTexture = TextureByFileName(allowed ? "hgruen.bmp" : "rot.bmp");
  } else {
    cursorTexture = TextureByFileName(Game.IsPieceToMove(c.X, c.Y) ? "hblau.bmp" : "grau.bmp");
  }
  if (c.X >= 0) {
    for (int i = 0; i < 2; ++i) {
      AddBar(marks, c.X + 0.95f * i, 0, c.Y, 0.05f, 0.05f, 1, cursorTexture);
      AddBar(marks, c.X, 0, c.Y + 0.95f * i, 1, 0.05f, 0.05f, cursorTexture);
    }
  }
  marks.Draw();
}
