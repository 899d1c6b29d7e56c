/*
 * Checks BuildMoveScript against a table of moves, and checks the two heading functions its
 * scripts use. Each case gives the squares, the signed piece (positive White, negative Black), the
 * signed piece met on the target, whether this figure is the victim or the castling rook, and the
 * exact script of animation steps expected. Heading and KnightHeading number eight directions 0 to
 * 7, and Black's heading is always White's plus 4 modulo 8.
 */
#include "figures/move_script.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

// victim and rook are -1 when this figure is the captured one or the rook of a castling, 0
// otherwise.
struct ScriptCase {
  const char* what;
  int16_t fromX, fromY, toX, toY, piece, other, victim, rook;
  const char* script;
};

// In the table, rotate takes the heading. hit and gothit take the other piece's type minus one
// (bishop -3 gives 2). walk and walkdiag take the distance minus one (a double step is walk(1)),
// except a knight's walk, which takes its heading. rochade numbers White's queen side 0, king side
// 1, Black's queen side 2 and king side 3.
const ScriptCase kScripts[] = {
    {"white pawn captures towards a lower column", 4, 3, 3, 4, 1, -3, 0, 0,
     "start,rotate1(1),hit1(2),walkdiag(0),rotate2(1),hit2(2),end"},
    {"white pawn captures towards a higher column", 4, 3, 5, 4, 1, -1, 0, 0,
     "start,rotate1(7),hit1(0),walkdiag(0),rotate2(7),hit2(0),end"},
    {"black pawn captures towards a lower column", 4, 4, 3, 3, -1, 5, 0, 0,
     "start,rotate1(7),hit1(4),walkdiag(0),rotate2(7),hit2(4),end"},
    {"black pawn captures towards a higher column", 4, 4, 5, 3, -1, 2, 0, 0,
     "start,rotate1(1),hit1(1),walkdiag(0),rotate2(1),hit2(1),end"},
    {"pawn double step", 4, 1, 4, 3, 1, 0, 0, 0, "start,walk(1),end"},
    {"black pawn single step", 2, 6, 2, 5, -1, 0, 0, 0, "start,walk(0),end"},
    {"white pawn en passant", 4, 4, 5, 5, 1, 0, 0, 0,
     "start,rotate1(7),rotate1(7),hit1(0),walk(0),rotate2(7),rotate2(7),hit2(0),walk(0),end"},
    {"white knight +1/+2", 1, 0, 2, 2, 2, 0, 0, 0, "start,rotate1(7),walk(7),rotate2(7),end"},
    {"black knight +1/+2", 1, 0, 2, 2, -2, 0, 0, 0, "start,rotate1(3),walk(3),rotate2(3),end"},
    {"white knight +2/+1 captures a rook", 3, 3, 5, 4, 2, -4, 0, 0,
     "start,rotate1(6),hit1(3),walk(6),rotate2(6),hit2(3),end"},
    {"black knight -1/-2", 6, 7, 5, 5, -2, 0, 0, 0, "start,rotate1(7),walk(7),rotate2(7),end"},
    {"white bishop +3/+3", 2, 0, 5, 3, 3, 0, 0, 0,
     "start,rotate1(7),walkdiag(2),rotate2(7),end"},
    {"black queen straight forward captures a knight", 3, 7, 3, 2, -5, 2, 0, 0,
     "start,rotate1(0),hit1(1),walk(4),rotate2(0),hit2(1),end"},
    {"white rook sideways left", 7, 0, 1, 0, 4, 0, 0, 0, "start,rotate1(2),walk(5),rotate2(2),end"},
    {"white king castles king side", 4, 0, 6, 0, 6, 0, 0, 0, "rochade(1)"},
    {"white rook of king-side castling", 7, 0, 5, 0, 4, 0, 0, -1, "rochade(1)"},
    {"white king castles queen side", 4, 0, 2, 0, 6, 0, 0, 0, "rochade(0)"},
    {"white rook of queen-side castling", 0, 0, 3, 0, 4, 0, 0, -1, "rochade(0)"},
    {"black king castles queen side", 4, 7, 2, 7, -6, 0, 0, 0, "rochade(2)"},
    {"black rook of queen-side castling", 0, 7, 3, 7, -4, 0, 0, -1, "rochade(2)"},
    {"black king castles king side", 4, 7, 6, 7, -6, 0, 0, 0, "rochade(3)"},
    {"black rook of king-side castling", 7, 7, 5, 7, -4, 0, 0, -1, "rochade(3)"},
    {"captured pawn, queen attacker", 3, 4, 3, 0, -1, 5, -1, 0, "start,gothit1(4),gothit2(4)"},
    {"captured rook, knight attacker", 0, 0, 1, 2, 4, -2, -1, 0, "start,gothit1(1),gothit2(1)"},
    {"en-passant victim (empty target code)", 5, 5, 4, 4, 0, 1, -1, 0,
     "start,gothit1(0),gothit2(0)"},
};

TEST(BuildMoveScript, ScriptsOfMoves) {
  for (const ScriptCase& c : kScripts)
    EXPECT_EQ(BuildMoveScript(c.fromX, c.fromY, c.toX, c.toY, c.piece, c.other, c.victim, c.rook),
              c.script)
        << c.what;
}

// Any distance along a line gives the same heading. For White, +y is 0, turning towards -x through
// (-1, 1) as 1, and ending with (1, 1) as 7.
TEST(BuildMoveScript, HeadingsOfAllDirections) {
  struct {
    int dx, dy, white, black;
  } const cases[] = {{0, 3, 0, 4},   {-2, 2, 1, 5}, {-1, 0, 2, 6}, {-4, -4, 3, 7},
                     {0, -1, 4, 0},  {1, -1, 5, 1}, {6, 0, 6, 2},  {1, 1, 7, 3}};
  for (const auto& c : cases) {
    EXPECT_EQ(Heading(c.dx, c.dy, true), c.white) << c.dx << "," << c.dy;
    EXPECT_EQ(Heading(c.dx, c.dy, false), c.black) << c.dx << "," << c.dy;
  }
}

// Jump h of this table has White heading h; a move that is no knight jump, such as (1, 1), gives
// -1.
TEST(BuildMoveScript, KnightHeadingsOfAllJumps) {
  const int jumps[8][2] = {{-1, 2}, {-2, 1}, {-2, -1}, {-1, -2}, {1, -2}, {2, -1}, {2, 1}, {1, 2}};
  for (int h = 0; h < 8; ++h) {
    EXPECT_EQ(KnightHeading(jumps[h][0], jumps[h][1], true), h);
    EXPECT_EQ(KnightHeading(jumps[h][0], jumps[h][1], false), (h + 4) % 8);
  }
  EXPECT_EQ(KnightHeading(1, 1, true), -1);
}

}  // namespace
}  // namespace zv
