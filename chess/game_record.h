// The record of one game: where it started, every move played (with its SAN
// and what takes it back), the moves taken back that can be played again,
// the result and why, and the game's tags. It is the game's model of play:
// the window, the menus and the figures read it and call it, it knows none
// of them.
//
// Using it:
//   GameRecord game(RuleSet::Standard);   // or RuleSet::Own, the default
//   game.Play(4, 1, 4, 3);                // e2-e4 by squares (x file, y rank)
//   game.Play(4, 6, 4, 7, kKnight);       // a promotion names its piece
//   game.Moves().back().san;              // "e4", "Nf3", "O-O", "e8=Q+"
//   game.Moves().back().Changed();        // squares for the animations
//   game.Undo(); game.Redo();
//   game.Result(); game.ReasonText();     // "Black wins by checkmate"
//   WritePgn(game); ReadPgn(text, ...);   // chess/pgn.h
//   game.SendField(squares, castling, enPassantFile);  // the board to show
//
// A game that has ended (mate, stalemate, or a draw the rules declare) takes
// no further move through Play; PlayRecorded, for games read from a file,
// goes on past the draws that players may play on from (repetition, fifty
// moves, a dead position) since real games do.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "chess/position.h"
#include "chess/san.h"

namespace zv {

enum class Outcome { Ongoing, WhiteWins, BlackWins, Draw };

enum class EndReason {
  None,                  // the game goes on
  Checkmate,
  Stalemate,
  BareKings,             // only the two kings are left
  InsufficientMaterial,  // standard rules: neither side can mate
  FiftyMoves,            // standard rules: fifty moves of each side without a capture or pawn move
  Repetition,            // standard rules: the same position for the third time
  Recorded,              // as recorded: resignation, agreement, a file's result
};

struct GameResult {
  Outcome outcome = Outcome::Ongoing;
  EndReason reason = EndReason::None;

  bool operator==(const GameResult&) const = default;
};

// "1-0", "0-1", "1/2-1/2", "*".
std::string ResultText(Outcome outcome);
// The outcome of one of those texts; nothing for any other text.
std::optional<Outcome> OutcomeOfText(std::string_view text);
// What a player reads at the end: "White wins by checkmate", "Draw by
// stalemate", "Draw by threefold repetition", "Black wins", "Game in
// progress".
std::string ReasonText(const GameResult& result);

// The tags of a game ("White", "Event", ...) in the order they were set.
class GameTags {
public:
  // The value of a tag; "" when it is not set.
  std::string Get(std::string_view name) const;
  bool Has(std::string_view name) const;
  // Sets a tag, in its old place when it was set before.
  void Set(std::string_view name, std::string_view value);
  void Erase(std::string_view name);
  void Clear() { entries_.clear(); }
  const std::vector<std::pair<std::string, std::string>>& All() const { return entries_; }

private:
  std::vector<std::pair<std::string, std::string>> entries_;
};

// One move of the game as it was played.
struct PlayedMove {
  Move move;
  std::string san;  // with "+" or "#"
  UndoRecord undo;  // the position before it, and the kind of move

  // The squares the move touched, as x, y pairs (from, to, then a castling
  // rook's target and origin or the square of a pawn taken en passant).
  std::vector<int16_t> Changed() const { return ChangedSquares(undo); }
  // 1 plain move, 2 castling, 3 en passant, 4 capture.
  int16_t MoveVal() const { return undo.moveVal; }
};

class GameRecord {
public:
  explicit GameRecord(RuleSet rules = RuleSet::Own);

  // A new game from the start position, or from a FEN line (false, and the
  // record unchanged, when the FEN is not valid; error says why). Moves,
  // the moves to redo, the recorded result and the tags are cleared.
  void NewGame();
  void NewGame(RuleSet rules);
  bool NewGameFromFen(std::string_view fen, RuleSet rules, std::string* error = nullptr);
  // A new game from a position taken as it is, unchecked (the referee's copy
  // of what the board shows); positions from outside go through a FEN.
  void NewGameFrom(const Position& start, RuleSet rules);

  RuleSet Rules() const { return rules_; }
  const Position& StartPosition() const { return start_; }
  // The position after the moves played.
  const Position& Current() const { return current_; }
  int SideToMove() const { return current_.SideToMove(); }
  std::string Fen() const;
  // The current position as the referee hands it to the board and the
  // engine programs: squares [x][y], castling table, en-passant file.
  void SendField(SquareTable& squares, CastleTable& castling, int16_t& enPassantFile) const;

  // Whether the side to move may play (x, y) -> (zx, zy); promotion names
  // the piece a pawn becomes (kEmpty: a queen). Under the own rules a pawn
  // only becomes a queen.
  bool IsLegal(int x, int y, int zx, int zy, int promotion = kEmpty) const;
  std::vector<Move> LegalMoves() const;

  // Plays a legal move of the side to move; false, and nothing changed,
  // when the move is not legal or the game is over. A new move clears the
  // moves to redo.
  bool Play(int x, int y, int zx, int zy, int promotion = kEmpty);
  bool Play(const Move& move);
  // Plays the move a SAN text names (lenient, see chess/san.h).
  bool PlaySan(std::string_view san, SanError* error = nullptr);
  // Plays a move of a recorded game: as Play, but on past a draw by
  // repetition, fifty moves or material that the players did not claim.
  bool PlayRecorded(const Move& move);

  // The moves played, the first one first.
  const std::vector<PlayedMove>& Moves() const { return moves_; }
  int Plies() const { return static_cast<int>(moves_.size()); }

  // Takes back the last move (it can then be redone); false when there is
  // none. Redo plays again the move taken back last.
  bool CanUndo() const { return !moves_.empty(); }
  bool Undo();
  bool CanRedo() const { return !redo_.empty(); }
  bool Redo();
  // The moves taken back, the next one to redo last.
  const std::vector<PlayedMove>& RedoMoves() const { return redo_; }
  // Undoes or redoes moves until ply moves stand played (stepping through a
  // game read from a file: GoToPly(0), then Redo move by move); false, and
  // nothing changed, when neither the moves played nor those to redo reach
  // that far.
  bool GoToPly(int ply);

  // The result at the current position: the rules' end (mate, stalemate, a
  // draw), else a result recorded at this point of the game, else Ongoing.
  GameResult Result() const { return result_; }
  bool IsOver() const { return result_.outcome != Outcome::Ongoing; }
  std::string ResultText() const { return zv::ResultText(result_.outcome); }
  std::string ReasonText() const { return zv::ReasonText(result_); }
  // Records an end the rules do not see (a resignation, an agreed draw, the
  // result of a file) at the current position; Ongoing removes it. Moves to
  // redo are dropped.
  void RecordResult(Outcome outcome);

  GameTags& Tags() { return tags_; }
  const GameTags& Tags() const { return tags_; }

private:
  // The position as the rule of repetition compares it.
  struct PositionKey {
    int8_t squares[64];
    int8_t side;
    uint8_t rights;
    int8_t enPassantFile;  // only when a capture en passant is possible
    bool operator==(const PositionKey&) const = default;
  };
  PositionKey KeyOf(const Position& position) const;
  void Reset(const Position& start);
  void PlayLegal(const Move& move);
  void UpdateResult();
  EndReason RuleDraw() const;

  RuleSet rules_;
  Position start_;
  Position current_;
  std::vector<PlayedMove> moves_;
  std::vector<PlayedMove> redo_;
  // keys_[i]: the position after i moves.
  std::vector<PositionKey> keys_;
  std::optional<Outcome> recorded_;
  int recordedPly_ = 0;
  GameResult result_;
  GameTags tags_;
};

}  // namespace zv
