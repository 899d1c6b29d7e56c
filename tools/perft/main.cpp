// perft [--depth N] [MOVE ...]
// perft [--rules own|standard] [--fen FEN] [--depth N] [MOVE ...]
//
// Plays the moves from the start position through the referee, then either
// counts the move sequences of length N (with the time taken: the referee's
// benchmark) or lists every allowed move of the side to move and the end
// flags. A move the referee refuses ends the program with status 2.
//
// With --rules or --fen the position model of the game record counts
// instead, by the rules named (own by default) from the FEN given (the start
// position by default): the standard perft count, and its speed.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "chess/fen.h"
#include "chess/game_record.h"
#include "tools/perft/perft.h"

namespace {

int Usage(const char* why) {
  std::fprintf(stderr,
               "perft: %s\nusage: perft [--depth N] [MOVE ...]   (moves like e2e4, e1g1, e7e8q)\n"
               "       perft [--rules own|standard] [--fen FEN] [--depth N] [MOVE ...]\n",
               why);
  return 2;
}

template <class Count>
void PrintCount(Count&& count) {
  const auto start = std::chrono::steady_clock::now();
  const uint64_t n = count();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%llu\n", static_cast<unsigned long long>(n));
  std::printf("time %.3f s, %.0f positions per second\n", seconds, seconds > 0 ? n / seconds : 0.0);
}

// The position model: moves played through a game record.
int ModelPerft(zv::RuleSet rules, const std::string& fen, int depth, const std::vector<std::string>& moves) {
  using namespace zv;
  GameRecord game(rules);
  std::string error;
  if (!game.NewGameFromFen(fen, rules, &error)) {
    std::fprintf(stderr, "perft: the FEN is not a position: %s\n", error.c_str());
    return 2;
  }
  for (const std::string& text : moves) {
    const std::optional<Move> move = ReadCoordinate(text);
    if (!move || !game.PlayRecorded(*move)) {
      std::fprintf(stderr, "perft: move %s refused: not a legal move here\n", text.c_str());
      return 2;
    }
  }
  if (depth >= 0) {
    Position position = game.Current();
    PrintCount([&] { return Perft(position, rules, depth); });
    return 0;
  }
  std::vector<std::string> lines;
  for (const Move& move : game.LegalMoves()) lines.push_back(CoordinateText(move));
  std::sort(lines.begin(), lines.end());
  for (const auto& line : lines) std::printf("%s\n", line.c_str());
  std::printf("%s\n", game.ReasonText().c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace zv;
  int depth = -1;
  bool model = false;
  RuleSet rules = RuleSet::Own;
  std::string fen = kStartFen;
  std::vector<std::string> moves;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--depth") {
      if (i + 1 >= argc) return Usage("--depth needs a number");
      char* end = nullptr;
      const long n = std::strtol(argv[++i], &end, 10);
      if (*end != '\0' || n < 0 || n > 20) return Usage("--depth needs a number from 0 to 20");
      depth = static_cast<int>(n);
    } else if (arg == "--rules") {
      if (i + 1 >= argc) return Usage("--rules needs own or standard");
      const std::string name = argv[++i];
      if (name != "own" && name != "standard") return Usage("--rules needs own or standard");
      rules = name == "own" ? RuleSet::Own : RuleSet::Standard;
      model = true;
    } else if (arg == "--fen") {
      if (i + 1 >= argc) return Usage("--fen needs a position");
      fen = argv[++i];
      model = true;
    } else {
      moves.push_back(arg);
    }
  }
  if (model) return ModelPerft(rules, fen, depth, moves);

  PerftPosition position = StartPosition();
  for (const std::string& arg : moves) {
    const auto move = ParseMoveText(arg);
    if (!move) {
      std::fprintf(stderr, "perft: \"%s\" is not a move in coordinate notation (e2e4, e7e8q)\n", arg.c_str());
      return 2;
    }
    if (position.referee.GameOver()) {
      std::fprintf(stderr, "perft: move %s refused: the game is over\n", arg.c_str());
      return 2;
    }
    if (SignOf(position.referee.Piece(move->x, move->y)) != position.sideToMove) {
      std::fprintf(stderr, "perft: move %s refused: no piece of the side to move on %.2s\n", arg.c_str(), arg.c_str());
      return 2;
    }
    if (!position.referee.Erlaubt(move->x, move->y, move->zx, move->zy)) {
      std::fprintf(stderr, "perft: move %s refused: not allowed by the rules\n", arg.c_str());
      return 2;
    }
    PlayMove(position, *move);
  }

  if (depth >= 0) {
    PrintCount([&] { return CountMoveSequences(position, depth); });
    return 0;
  }

  std::vector<std::string> lines;
  for (const auto& move : AllowedMoves(position)) lines.push_back(MoveText(position, move));
  std::sort(lines.begin(), lines.end());
  for (const auto& line : lines) std::printf("%s\n", line.c_str());
  const Referee& referee = position.referee;
  std::printf("mate=%d stalemate=%d remis=%d\n", referee.Mate() ? 1 : 0, referee.StaleMate() ? 1 : 0,
              referee.Remis() ? 1 : 0);
  return 0;
}
