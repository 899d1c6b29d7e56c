// The marks of mode 1 on the board: the selected square as a flat light-blue
// slab, and the cursor as a frame of four bars whose colour tells whether
// Enter would select (light blue), move (light green), be refused (red) or
// do nothing (grey).

#include "chess/engine.h"
#include "render/field_collection.h"
#include "render/texture_table.h"
#include "shell/form.h"

namespace {

// An axis-aligned box from its lowest corner and its size, six faces of two
// triangles each.
void AddBox(DrawFieldCollection& out, float x, float y, float z, float sx, float sy, float sz,
            const TextureRef& texture) {
  DrawFieldCollection box;
  std::vector<float> values = {1, 0, 36, 0};
  auto corner = [&](int i, int j, int k) {
    values.insert(values.end(), {x + i * sx, y + j * sy, z + k * sz, i * 0.5f + k * 0.25f,
                                 j * 0.5f + k * 0.125f});
  };
  // Each face as two triangles over its four corners.
  const int faces[6][4][3] = {
      {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}, {{0, 0, 1}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}},
      {{0, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 1, 1}}, {{1, 0, 0}, {1, 1, 0}, {1, 0, 1}, {1, 1, 1}},
      {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}}, {{0, 1, 0}, {1, 1, 0}, {0, 1, 1}, {1, 1, 1}},
  };
  for (const auto& f : faces) {
    for (int v : {0, 1, 2, 1, 3, 2}) corner(f[v][0], f[v][1], f[v][2]);
  }
  values.push_back(0);  // the spare element
  box.GetVal(values, {texture, nullptr});
  out.Add(box);
}

bool OnBoard(int x, int y) { return x >= 0 && x < 8 && y >= 0 && y < 8; }

}  // namespace

void Form1::DrawCursorMarks() {
  DrawFieldCollection marks;
  TextureRef cursorTexture;
  if (HasSelection) {
    AddBox(marks, SelectedX + 0.001f, 0.001f, SelectedY + 0.001f, 0.998f, 0.048f, 0.998f,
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
      AddBox(marks, CursorX + 0.95f * i, 0, CursorY, 0.05f, 0.05f, 1, cursorTexture);
      AddBox(marks, CursorX, 0, CursorY + 0.95f * i, 1, 0.05f, 0.05f, cursorTexture);
    }
  }
  marks.Draw();
}
