#pragma once
// Every kind of move script the game can give a figure: each piece's moves
// in every direction and over every distance, with and without a capture
// of each victim, en passant, castling, and the victims' own scripts.
#include <string>
#include <vector>

namespace armytest {

struct MoveCase {
  int piece;        // 0..5
  bool white;
  int fromX, fromY, toX, toY;
  int victim;       // piece index 0..4 taken on the way, -1 for none
  bool enPassant;
  bool castling;
  std::string script;
  std::string Describe() const;
};

// The scripts of the moving figures (and castling rooks).
std::vector<MoveCase> MoverCases();

// The scripts of captured figures: every attacker of every victim.
struct VictimCase {
  int piece;     // the victim, 0..4
  int attacker;  // 0..5
  bool white;
  std::string script;
};
std::vector<VictimCase> VictimCases();

}  // namespace armytest
