// Games of random legal moves, for the tests that play many games.
#pragma once

#include <random>

#include "chess/game_record.h"

namespace zv::test {

// Up to maxPlies random legal moves from the record's position, ending
// early when the game is over.
inline void PlayRandomMoves(GameRecord& game, std::mt19937& random, int maxPlies) {
  for (int ply = 0; ply < maxPlies && !game.IsOver(); ++ply) {
    const std::vector<Move> moves = game.LegalMoves();
    if (moves.empty() || !game.Play(moves[random() % moves.size()])) break;
  }
}

inline GameRecord RandomGame(std::mt19937& random, RuleSet rules, int maxPlies) {
  GameRecord game(rules);
  PlayRandomMoves(game, random, maxPlies);
  return game;
}

}  // namespace zv::test
