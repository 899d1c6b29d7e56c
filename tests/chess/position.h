// Positions for the rule tests: pieces placed on an empty board.
#pragma once

#include <initializer_list>
#include <vector>

#include "chess/referee.h"

namespace zv::test {

struct Placed {
  int x, y, piece;
};

// A referee holding only the given pieces; castling rights as given by
// (White king side, White queen side, Black king side, Black queen side).
inline Referee PositionOf(const std::vector<Placed>& pieces, std::initializer_list<bool> rights = {},
                         int16_t enPassantFile = kNoEnPassant) {
  SquareTable squares{};
  for (const auto& p : pieces) squares[p.x][p.y] = static_cast<int16_t>(p.piece);
  std::vector<bool> r(rights);
  r.resize(4, false);
  CastleTable roch{};
  roch[0][1] = r[0] ? -1 : 0;
  roch[0][0] = r[1] ? -1 : 0;
  roch[1][1] = r[2] ? -1 : 0;
  roch[1][0] = r[3] ? -1 : 0;
  Referee referee;
  referee.GetField(squares, roch, enPassantFile);
  return referee;
}

// Plays a move and returns what DoMove reported.
struct Played {
  std::vector<int16_t> changed;
  int16_t moveVal = 0;
};
inline Played Play(Referee& referee, int x, int y, int zx, int zy) {
  Played played;
  referee.DoMove(int16_t(x), int16_t(y), int16_t(zx), int16_t(zy), played.changed, played.moveVal);
  return played;
}

}  // namespace zv::test
