// pgn [--rules own|standard] FILE.pgn
// pgn [--rules own|standard] --moves e2e4 e7e5 ...
// pgn --verify FILE.pgn
//
// Replays every game of a PGN file (standard rules unless --rules own) and
// prints for each a line "game N: P plies, result R" (R as the file records
// it), then one line per ply: the move in SAN as this game writes it, a
// blank, and the FEN after it. A move that is illegal or cannot be read is
// reported on standard error as "error: game N, move M: TEXT"; nothing of
// that game is printed, the other games are, and the status is 1. --moves
// replays one game given in coordinate notation from the start position.
// --verify checks a file the game ships: every game legal under the
// standard rules, with a recorded result that fits its last position and
// every move written as the rules write it; status 1 otherwise.
#include <cstdio>
#include <string>
#include <vector>

#include "chess/fen.h"
#include "chess/pgn.h"
#include "chess/san.h"
#include "tools/pgn/verify.h"

namespace {

using namespace zv;

int Usage(const std::string& why) {
  std::fprintf(stderr,
               "pgn: %s\nusage: pgn [--rules own|standard] FILE.pgn\n"
               "       pgn [--rules own|standard] --moves e2e4 e7e5 ...\n"
               "       pgn --verify FILE.pgn\n",
               why.c_str());
  return 2;
}

void PrintGame(int number, const GameRecord& record, const std::string& result) {
  std::printf("game %d: %d plies, result %s\n", number, record.Plies(), result.c_str());
  GameRecord replay = record;
  while (replay.Undo()) {
  }
  for (const PlayedMove& played : record.Moves()) {
    replay.Redo();
    std::printf("%s %s\n", played.san.c_str(), replay.Fen().c_str());
  }
}

void PrintError(const PgnError& error) {
  if (error.moveText.empty())
    std::fprintf(stderr, "error: game %d: %s\n", error.game, error.why.c_str());
  else
    std::fprintf(stderr, "error: game %d, move %d: %s\n", error.game, error.moveNumber, error.moveText.c_str());
}

int ReplayFile(const std::string& path, RuleSet rules) {
  std::string text;
  if (!ReadPgnFile(path, text)) {
    std::fprintf(stderr, "error: cannot read %s\n", path.c_str());
    return 2;
  }
  const PgnImport import = ReadPgn(text, path, rules);
  // Games and errors in the order of the file.
  size_t g = 0, e = 0;
  while (g < import.games.size() || e < import.errors.size()) {
    if (e < import.errors.size() && (g == import.games.size() || import.errors[e].game < import.games[g].number)) {
      std::fflush(stdout);
      PrintError(import.errors[e++]);
    } else {
      const PgnGame& game = import.games[g++];
      PrintGame(game.number, game.record, game.resultText);
    }
  }
  return import.errors.empty() ? 0 : 1;
}

int ReplayMoves(const std::vector<std::string>& moves, RuleSet rules) {
  GameRecord record(rules);
  for (const std::string& text : moves) {
    const std::optional<Move> move = ReadCoordinate(text);
    if (!move || !record.Play(*move)) {
      std::fprintf(stderr, "error: game 1, move %d: %s\n", record.Current().FullmoveNumber(), text.c_str());
      return 1;
    }
  }
  PrintGame(1, record, record.ResultText());
  return 0;
}

int VerifyFile(const std::string& path) {
  std::string text;
  if (!ReadPgnFile(path, text)) {
    std::fprintf(stderr, "error: cannot read %s\n", path.c_str());
    return 2;
  }
  const PgnImport import = ReadPgn(text, path, RuleSet::Standard);
  for (const PgnError& error : import.errors) std::fprintf(stderr, "error: %s\n", error.Message().c_str());
  int faults = static_cast<int>(import.errors.size());
  for (const PgnGame& game : import.games) {
    const std::string fault = CheckShippedGame(game);
    if (fault.empty()) continue;
    ++faults;
    std::fprintf(stderr, "error: %s: game %d: %s\n", path.c_str(), game.number, fault.c_str());
  }
  if (import.games.empty() && import.errors.empty()) {
    std::fprintf(stderr, "error: %s holds no game\n", path.c_str());
    return 1;
  }
  if (faults) return 1;
  std::printf("%s: %zu games replay to their results\n", path.c_str(), import.games.size());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  RuleSet rules = RuleSet::Standard;
  bool movesGiven = false, verify = false;
  std::vector<std::string> rest;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--rules") {
      if (i + 1 >= argc) return Usage("--rules needs own or standard");
      const std::string name = argv[++i];
      if (name == "own") rules = RuleSet::Own;
      else if (name == "standard") rules = RuleSet::Standard;
      else return Usage("--rules needs own or standard, not \"" + name + "\"");
    } else if (arg == "--moves" && !movesGiven) {
      movesGiven = true;
    } else if (arg == "--verify") {
      verify = true;
    } else if (!movesGiven && arg.size() > 1 && arg[0] == '-' && arg[1] == '-') {
      return Usage("unknown option " + arg);
    } else {
      rest.push_back(arg);
    }
  }
  if (movesGiven) {
    if (verify) return Usage("--verify reads a file, not --moves");
    return ReplayMoves(rest, rules);
  }
  if (rest.size() != 1) return Usage("give one PGN file");
  return verify ? VerifyFile(rest[0]) : ReplayFile(rest[0], rules);
}
