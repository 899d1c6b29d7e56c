#include "shell/board_marks.h"

#include <exception>
#include <string>

#include "menu/panel_builder.h"
#include "menu/texture_cache.h"
#include "render/flat_shapes.h"
#include "render/texture_table.h"

namespace {

// An axis-aligned slab or bar from its lowest corner and its size.
void AddBar(DrawFieldCollection& out, float x, float y, float z, float sx, float sy, float sz,
            const TextureRef& texture) {
  AddBox(out, {x, y, z}, {sx, 0, 0}, {0, sy, 0}, {0, 0, sz}, texture, kNoOutline);
}

// A flat square tile over (x, y), inset on every side; lower than the
// selection's slab so that both show where they meet.
void AddTile(DrawFieldCollection& out, int x, int y, float inset, float height,
             const TextureRef& texture) {
  if (!texture) return;
  AddBar(out, x + inset, 0.0005f, y + inset, 1 - 2 * inset, height, 1 - 2 * inset, texture);
}

// A small diamond in the middle of a square: a place the selected piece may go.
void AddTargetMark(DrawFieldCollection& out, int x, int y, const TextureRef& texture) {
  if (!texture) return;
  const float r = 0.16f;
  AddBox(out, {x + 0.5f, 0.0005f, y + 0.5f - r}, {r, 0, r}, {0, 0.03f, 0}, {-r, 0, r}, texture,
         kNoOutline);
}

}  // namespace

TextureRef BoardMarks::Picture(const char* file) {
  for (const auto& [name, texture] : pictures_)
    if (std::string(name) == file) return texture;
  TextureRef texture;
  try {
    texture = LoadMenuTexture(file, 32, 32);
  } catch (const std::exception&) {
    // Marks without their picture are left out; the game goes on.
  }
  pictures_.emplace_back(file, texture);
  return texture;
}

const DrawFieldCollection& BoardMarks::Coordinates() {
  if (coordinates_) return *coordinates_;
  coordinates_.emplace();
  MenuFont font;
  try {
    font = LoadMenuFont("letter.bmp");
  } catch (const std::exception&) {
    return *coordinates_;  // no font, no coordinates
  }
  // Flat on the ground just outside the board, readable from White's side
  // (in front of rank 1 and left of file a) and from Black's (behind rank 8
  // and right of file h). Seen at a slant, characters need to be long in
  // the direction of the view: a box 0.5 deep and 0.4 wide.
  PanelBuilder text;
  const float y = 0.002f, deep = 0.5f, wide = 0.4f, gap = 0.08f;
  const Vector3 up{0, 0, 1}, right{1, 0, 0};  // as White reads the ground
  auto put = [&](const std::string& t, Vector3 corner, float turn) {
    text.BuildText(corner, -turn * deep * up, turn * wide * right, t, font.Texture,
                   font.HeightThroughWidth, 5);
  };
  for (int i = 0; i < 8; ++i) {
    const std::string file(1, static_cast<char>('a' + i)), rank(1, static_cast<char>('1' + i));
    const float c = i + 0.5f;
    // White's side: the box's top left corner, its height edge pointing
    // towards the reader (-z) and its width edge to the right.
    put(file, {c - wide / 2, y, -gap}, 1);
    put(rank, {-gap - wide, y, c + deep / 2}, 1);
    // Black's side: turned half round.
    put(file, {c + wide / 2, y, 8 + gap}, -1);
    put(rank, {8 + gap + wide, y, c - deep / 2}, -1);
  }
  text.Into(*coordinates_);
  return *coordinates_;
}

DrawFieldCollection BoardMarks::StateMarks(const GameSession& game) {
  DrawFieldCollection marks;
  if (!game.Moves().empty()) {
    const zv::Move& last = game.Moves().back().move;
    const TextureRef picture = Picture("mark_move.bmp");
    AddTile(marks, last.x, last.y, 0.03f, 0.004f, picture);
    AddTile(marks, last.zx, last.zy, 0.03f, 0.004f, picture);
  }
  const BoardSquare king = game.KingInCheck();
  if (king.X >= 0) AddTile(marks, king.X, king.Y, 0.0f, 0.006f, Picture("mark_check.bmp"));
  return marks;
}

DrawFieldCollection BoardMarks::EntryMarks(GameSession& game, const BoardCursor& c) {
  DrawFieldCollection marks;
  TextureRef cursorTexture;
  if (c.HasSelection) {
    AddBar(marks, c.SelectedX + 0.001f, 0.001f, c.SelectedY + 0.001f, 0.998f, 0.048f, 0.998f,
           TextureByFileName("hblau.bmp"));
    const TextureRef target = Picture("mark_target.bmp");
    for (const BoardSquare& s : game.Targets(c.SelectedX, c.SelectedY))
      AddTargetMark(marks, s.X, s.Y, target);
    bool allowed = game.Allows(c.SelectedX, c.SelectedY, c.X, c.Y);
    cursorTexture = TextureByFileName(allowed ? "hgruen.bmp" : "rot.bmp");
  } else {
    cursorTexture = TextureByFileName(game.IsPieceToMove(c.X, c.Y) ? "hblau.bmp" : "grau.bmp");
  }
  if (c.X >= 0) {
    for (int i = 0; i < 2; ++i) {
      AddBar(marks, c.X + 0.95f * i, 0, c.Y, 0.05f, 0.05f, 1, cursorTexture);
      AddBar(marks, c.X, 0, c.Y + 0.95f * i, 1, 0.05f, 0.05f, cursorTexture);
    }
  }
  return marks;
}
