/*
 * Turns one figure's share of a chess move into a step script. The piece codes choose a template,
 * and headings and counts are worked out from the board displacement. The placeholders x, y and z
 * are then filled in by plain text replacement.
 */
#include "figures/move_script.h"

#include <algorithm>
#include <cstdlib>

namespace zv {
namespace {

int Sign(int v) { return (v > 0) - (v < 0); }

int ForSide(int whiteHeading, bool white) {
  // Black faces the other way, so its heading turns half round: White's 6 becomes 2.
  return white ? whiteHeading : (whiteHeading + 4) % 8;
}

// Plain text replacement of every occurrence of `from` by `to`.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  // The search resumes after the inserted text, so a number just written is never rescanned.
  for (size_t pos = text.find(from); pos != std::string::npos;
       pos = text.find(from, pos + to.size()))
    text.replace(pos, from.size(), to);
  return text;
}

std::string Fill(std::string text, int x, int y) {
  // Every x, then every y, is replaced; the inserted digits hold neither letter.
  text = ReplaceAll(text, "x", std::to_string(x));
  return ReplaceAll(text, "y", std::to_string(y));
}

}  // namespace

int Heading(int dx, int dy, bool white) {
  // Indexed by sign(dx) + 1 and sign(dy) + 1; (0, 0) is no move and gets 0.
  static const int kTable[3][3] = {
      {3, 2, 1},  // dx < 0: dy -, 0, +
      {4, 0, 0},  // dx = 0
      {5, 6, 7},  // dx > 0
  };
  return ForSide(kTable[Sign(dx) + 1][Sign(dy) + 1], white);
}

int KnightHeading(int dx, int dy, bool white) {
  static const int kJumps[8][2] = {{-1, 2}, {-2, 1}, {-2, -1}, {-1, -2},
                                   {1, -2}, {2, -1}, {2, 1},   {1, 2}};
  for (int h = 0; h < 8; ++h)
    if (kJumps[h][0] == dx && kJumps[h][1] == dy) return ForSide(h, white);
  return -1;
}

int CastlingNumber(int fromY, bool kingSide) {
  return 2 * (fromY == 7 ? 1 : 0) + (kingSide ? 1 : 0);
}

std::string BuildMoveScript(int16_t FromX, int16_t FromY, int16_t ToX, int16_t ToY,
                            int16_t Piece, int16_t Other, int16_t Victim,
                            int16_t RookOfCastling) {
  const int dx = ToX - FromX, dy = ToY - FromY;
  const int p = std::abs(Piece), q = std::abs(Other);
  const bool white = Piece > 0;

  if (Victim != 0) return Fill("start,gothit1(x),gothit2(x)", q - 1, 0);

  if (p == 1) {
    // The piece's sign mirrors dx for Black: a negative dx for White and a positive one for Black
    // both give 1, and the opposite gives 7. A dx of 0 also gives 1.
    const int x = Piece * dx < 1 ? 1 : 7;
    if (q != 0)
      return Fill("start,rotate1(x),hit1(y),walkdiag(0),rotate2(x),hit2(y),end", x, q - 1);
    if (dx == 0) return "start,walk(" + std::to_string(std::abs(dy) - 1) + "),end";
    return Fill(
        "start,rotate1(x),rotate1(x),hit1(0),walk(0),rotate2(x),rotate2(x),hit2(0),walk(0),end",
        x, 0);
  }

  if (p == 2) {
    // A displacement that is no knight jump falls back to heading 0.
    const int x = std::max(KnightHeading(dx, dy, white), 0);
    if (q != 0) return Fill("start,rotate1(x),hit1(y),walk(x),rotate2(x),hit2(y),end", x, q - 1);
    return Fill("start,rotate1(x),walk(x),rotate2(x),end", x, 0);
  }

  if (p >= 3 && p <= 6) {
    // The mover with |dx| = 2 and the castling rook of code 4 get the same number. A move from x 4
    // to 6 on rank 0 and one from 7 to 5 both yield CastlingNumber(0, true) = 1.
    if (p == 6 && std::abs(dx) == 2)
      return "rochade(" + std::to_string(CastlingNumber(FromY, ToX > FromX)) + ")";
    if (p == 4 && RookOfCastling != 0)
      return "rochade(" + std::to_string(CastlingNumber(FromY, ToX < FromX)) + ")";
    const int x = Heading(dx, dy, white);
    // Steps past the first square. dx = 3, dy = 3 gives z = 2, and the odd heading 7 turns walk
    // into walkdiag: start,rotate1(7),walkdiag(2),rotate2(7),end.
    const int z = std::max(std::abs(dx), std::abs(dy)) - 1;
    std::string script =
        q != 0 ? Fill("start,rotate1(x),hit1(y),walk(z),rotate2(x),hit2(y),end", x, q - 1)
               : Fill("start,rotate1(x),walk(z),rotate2(x),end", x, 0);
    script = ReplaceAll(script, "z", std::to_string(z));
    if (x % 2 == 1) script = ReplaceAll(script, "walk", "walkdiag");
    return script;
  }

  // Not a piece: the figure stays at rest.
  return "stand";
}

}  // namespace zv
