// Where the marks of the game's state lie: the last move's two squares and
// the square of a king in check, each with its own picture, and the
// squares a selected piece may go to.

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "platform/bmp_file.h"
#include "platform/image.h"
#include "shell/board_marks.h"
#include "shell_fixture.h"

namespace {

using BoardStateMarks = ShellFolderTest;

// The squares under the items drawn with `picture` (by their middle point).
std::set<std::pair<int, int>> SquaresOf(const DrawFieldCollection& marks, const std::string& picture) {
  std::set<std::pair<int, int>> squares;
  for (const TexturedItem& item : marks.TexturedItems()) {
    if (!item.Texture || item.Texture->Name().find(picture) == std::string::npos) continue;
    const auto& v = item.Strip.empty() ? item.List : item.Strip;
    float x = 0, z = 0;
    for (const TexturedVertex& p : v) {
      x += p.x;
      z += p.z;
    }
    squares.insert({static_cast<int>(x / v.size()), static_cast<int>(z / v.size())});
  }
  return squares;
}

void PlayShown(GameSession& game, int fx, int fy, int tx, int ty) {
  ASSERT_TRUE(game.Allows(int16_t(fx), int16_t(fy), int16_t(tx), int16_t(ty)));
  ASSERT_TRUE(game.Play(int16_t(fx), int16_t(fy), int16_t(tx), int16_t(ty)));
  game.ShowPlayed();
}

TEST_F(BoardStateMarks, LastMoveCheckAndTargetsLieOnTheirSquares) {
  for (const char* picture : {"mark_move.bmp", "mark_check.bmp", "mark_target.bmp"})
    WriteBmpFile(picture, Image(4, 4));
  BoardMarks marks;
  GameSession game;
  EXPECT_TRUE(marks.StateMarks(game).TexturedItems().empty()) << "nothing marked before a move";

  PlayShown(game, 4, 1, 4, 3);  // e4
  DrawFieldCollection state = marks.StateMarks(game);
  EXPECT_EQ(SquaresOf(state, "mark_move"), (std::set<std::pair<int, int>>{{4, 1}, {4, 3}}));
  EXPECT_TRUE(SquaresOf(state, "mark_check").empty());

  PlayShown(game, 5, 6, 5, 5);  // f6
  PlayShown(game, 3, 0, 7, 4);  // Qh5+
  state = marks.StateMarks(game);
  EXPECT_EQ(SquaresOf(state, "mark_move"), (std::set<std::pair<int, int>>{{3, 0}, {7, 4}}));
  EXPECT_EQ(SquaresOf(state, "mark_check"), (std::set<std::pair<int, int>>{{4, 7}}));

  // In check from h5, Black's pawn on g7 may only block on g6: g5 would
  // leave the king in check, so it is no target.
  BoardCursor cursor;
  cursor.HasSelection = true;
  cursor.SelectedX = 6;
  cursor.SelectedY = 6;
  cursor.X = 6;
  cursor.Y = 5;
  EXPECT_EQ(SquaresOf(marks.EntryMarks(game, cursor), "mark_target"),
            (std::set<std::pair<int, int>>{{6, 5}}));
}

}  // namespace
