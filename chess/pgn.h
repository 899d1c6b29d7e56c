// Portable Game Notation: games written as PGN text and read back from the
// files people and programs write.
//
// The writer gives the export form: the seven standard tags first (Event,
// Site, Date, Round, White, Black, Result; "?" where unknown), SetUp and FEN
// for a game that does not begin at the start position, the other tags,
// then the moves in SAN with move numbers, lines of at most 79 characters,
// and the result.
//
// The reader takes files of one or many games: tags, comments in braces and
// after ";", lines starting with "%", NAGs ("$14"), annotation marks,
// variations in parentheses (nested, skipped), move numbers with "." or
// "...", "e.p.", castling with zeros, a FEN/SetUp start, the result marks.
// A game whose move is not legal (or not readable) in its position is not
// returned; an error names the file, the game, the move number and the move
// as written, and the games after it are read as usual.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "chess/game_record.h"

namespace zv {

// One game read from a file.
struct PgnGame {
  int number = 0;                         // its place in the file, from 1
  GameRecord record;                      // tags, start, moves, result
  std::string resultText;                 // as the file gives it: "1-0", "0-1", "1/2-1/2" or "*"
  std::vector<std::string> writtenMoves;  // each move as the file writes it
};

// A game that could not be read.
struct PgnError {
  std::string file;
  int game = 0;          // its place in the file, from 1
  std::string players;   // "White - Black" from its tags, "" without them
  int moveNumber = 0;    // as the file numbers the move; 0 when no move is at fault
  std::string moveText;  // the move as written
  std::string why;       // "is not a legal move", "cannot be read", ...

  // "games.pgn: game 2 (Anderssen - Dufresne), move 12: Nxe5 is not a legal move"
  std::string Message() const;
};

struct PgnImport {
  std::vector<PgnGame> games;
  std::vector<PgnError> errors;
};

// The whole text of a PGN file; false when it cannot be read.
bool ReadPgnFile(const std::string& path, std::string& text);

// Every game of a PGN text; fileName only names the file in the errors.
PgnImport ReadPgn(std::string_view text, const std::string& fileName, RuleSet rules = RuleSet::Standard);

// The games of a PGN text by their tags, without playing their moves: what
// a list to choose a game from shows.
struct PgnGameEntry {
  int number = 0;
  GameTags tags;
  // "Anderssen - Kieseritzky, London 1851" from the tags that are there.
  std::string Title() const;
};
std::vector<PgnGameEntry> ListPgnGames(std::string_view text);

// The game as PGN text, ending with an empty line.
std::string WritePgn(const GameRecord& game);

}  // namespace zv
