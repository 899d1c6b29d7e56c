/*
 * Builds the moves the landing tests replay, each with the script the game's own builder makes for
 * it. Add encodes the mover and any victim as signed piece codes, positive for White, and marks
 * castling by the script's prefix. MoverCases walks every piece's move shapes for both sides, and
 * VictimCases pairs each capturable piece with each attacker.
 */
#include "tests/armydata/move_cases.h"

#include "figures/move_script.h"

namespace armytest {
namespace {


void Add(std::vector<MoveCase>& out, int piece, bool white, int fx, int fy, int tx, int ty,
         int victim, bool enPassant = false, bool rook = false) {
  const int side = white ? 1 : -1;
  // The victim's code has the opposite sign: a white mover (side 1) taking a knight (victim 1)
  // gives other -2, and no victim gives 0.
  const int other = victim >= 0 ? -side * (victim + 1) : 0;
  MoveCase c{piece, white, fx, fy, tx, ty, victim, enPassant, false, ""};
  c.script = zv::BuildMoveScript(int16_t(fx), int16_t(fy), int16_t(tx), int16_t(ty),
                                 int16_t(side * (piece + 1)), int16_t(other), 0, rook ? 1 : 0);
  // rfind starting at 0 can only match at the front, so this tests whether the script begins with
  // "rochade".
  c.castling = c.script.rfind("rochade", 0) == 0;
  out.push_back(c);
}

// A move of (dx, dy) with and without each capture, from a square that keeps
// the target on the board.
void AddWithCaptures(std::vector<MoveCase>& out, int piece, bool white, int dx, int dy) {
  // The move starts at the edge it leaves from: dx 3 starts at column 0 and ends on 3, dx -7
  // starts at 7 and ends on 0, and dx 0 stays on column 3.
  const int fx = dx > 0 ? 0 : dx < 0 ? 7 : 3;
  const int fy = dy > 0 ? 0 : dy < 0 ? 7 : 3;
  // Victim -1 is the plain move; 0 to 4 capture a pawn through a queen.
  for (int victim = -1; victim < 5; ++victim) Add(out, piece, white, fx, fy, fx + dx, fy + dy, victim);
}

}  // namespace

std::string MoveCase::Describe() const {
  return std::string(white ? "white " : "black ") + "PHBRQK"[piece] + " " + std::to_string(fromX) +
         "," + std::to_string(fromY) + "->" + std::to_string(toX) + "," + std::to_string(toY) + " " +
         script;
}

std::vector<MoveCase> MoverCases() {
  std::vector<MoveCase> out;
  for (bool white : {true, false}) {
    const int s = white ? 1 : -1;
    // Pawns: one and two squares, captures to both sides, en passant.
    const int home = white ? 1 : 6, fifth = white ? 4 : 3;
    Add(out, 0, white, 3, home, 3, home + s, -1);
    Add(out, 0, white, 3, home, 3, home + 2 * s, -1);
    for (int dx : {-1, 1}) {
      for (int victim = 0; victim < 5; ++victim) Add(out, 0, white, 3, home, 3 + dx, home + s, victim);
      // En passant starts on the fifth rank and passes no victim for the target square.
      Add(out, 0, white, 3, fifth, 3 + dx, fifth + s, -1, true);
    }
    // Knights: the eight jumps.
    for (auto [dx, dy] : {std::pair{-1, 2}, {-2, 1}, {-2, -1}, {-1, -2}, {1, -2}, {2, -1}, {2, 1}, {1, 2}})
      for (int victim = -1; victim < 5; ++victim) Add(out, 1, white, 3, 3, 3 + dx, 3 + dy, victim);
    // Bishop, rook, queen: every direction and distance; king: one square.
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) {
        if (dx == 0 && dy == 0) continue;
        const bool diagonal = dx != 0 && dy != 0;
        for (int k = 1; k <= 7; ++k) {
          if (diagonal) AddWithCaptures(out, 2, white, k * dx, k * dy);
          else AddWithCaptures(out, 3, white, k * dx, k * dy);
          AddWithCaptures(out, 4, white, k * dx, k * dy);
        }
        // The king moves one square in each of the eight directions.
        AddWithCaptures(out, 5, white, dx, dy);
      }
    // Castling: the king two squares, the rook beside it.
    const int row = white ? 0 : 7;
    Add(out, 5, white, 4, row, 6, row, -1);
    Add(out, 5, white, 4, row, 2, row, -1);
    // The rook's half of castling is built with the rook flag set.
    Add(out, 3, white, 7, row, 5, row, -1, false, true);
    Add(out, 3, white, 0, row, 3, row, -1, false, true);
  }
  return out;
}

std::vector<VictimCase> VictimCases() {
  std::vector<VictimCase> out;
  for (bool white : {true, false})
    for (int piece = 0; piece < 5; ++piece)
      for (int attacker = 0; attacker < 6; ++attacker) {
        const int side = white ? 1 : -1;
        // The victim stands on (3,3), where the landing test places it, and the attacker comes
        // from (3,4).
        out.push_back({piece, attacker, white,
                       zv::BuildMoveScript(3, 4, 3, 3, int16_t(side * (piece + 1)),
                                           int16_t(-side * (attacker + 1)), 1, 0)});
      }
  return out;
}

}  // namespace armytest
