#pragma once
// The game in progress, as a model of its own: the game record (every move
// with what takes it back, the moves taken back, the result), the position
// the board shows, and the rules of the game.
//
// A move is played at once by the record, but the board shows it only when
// its scene has been played out (ShowPlayed): while figures are busy the
// shown position is the one before the move, which is what the scene starts
// from. A move taken back, a game loaded or a jump to another ply have no
// scene: the board shows their position at once. A move played again (Redo)
// has its scene like any move. Nothing here knows of windows, menus,
// figures or engine programs.

#include <cstdint>
#include <optional>
#include <vector>

#include "chess/game_record.h"
#include "chess/rules.h"
#include "shell/game_result.h"

// A square of the board; column -1 for none.
struct BoardSquare {
  int16_t X = -1, Y = 0;
  bool operator==(const BoardSquare&) const = default;
};

class GameSession {
 public:
  explicit GameSession(zv::RuleSet rules = zv::RuleSet::Own) { NewGame(rules); }

  // The start position, White to move, no moves, under the rules given (or
  // those of the game before).
  void NewGame();
  void NewGame(zv::RuleSet rules);
  // Replaces the game by a copy of one read from a file or saved before; the
  // board shows its position after the moves played, at once.
  void LoadGame(const zv::GameRecord& game);

  // The whole game: its moves in SAN, the moves to redo, tags, result.
  const zv::GameRecord& Record() const { return record_; }
  zv::RuleSet Rules() const { return record_.Rules(); }
  // The moves played so far, the last one at the back.
  const std::vector<zv::PlayedMove>& Moves() const { return record_.Moves(); }
  int Ply() const { return record_.Plies(); }

  // The position the board shows, its castling table and en-passant file.
  const zv::SquareTable& Shown() const { return shown_; }
  const zv::CastleTable& ShownCastling() const { return shownCastling_; }
  int16_t ShownEnPassantFile() const { return shownEnPassant_; }
  // The piece on a shown square; empty off the board.
  int16_t ShownPiece(int x, int y) const { return zv::OnBoard(x, y) ? shown_[x][y] : int16_t(0); }
  // True when the shown square holds a piece of the side to move.
  bool IsPieceToMove(int x, int y) const;
  // True while a move's scene is still to end: the board shows an earlier
  // position than the record's.
  bool SceneOpen() const { return sceneOpen_; }

  int16_t SideToMove() const { return static_cast<int16_t>(record_.SideToMove()); }

  // Whether the side to move may play its piece on (fx, fy) to (tx, ty) in
  // the game's position; promotion names the piece a pawn becomes (kEmpty:
  // a queen).
  bool Allows(int16_t fx, int16_t fy, int16_t tx, int16_t ty, int16_t promotion = zv::kEmpty) const;
  // Plays a move Allows accepts; the side to move changes at once, the
  // shown position only with ShowPlayed. False, and nothing changed, for
  // any other move.
  bool Play(int16_t fx, int16_t fy, int16_t tx, int16_t ty, int16_t promotion = zv::kEmpty);
  // True when the move from (fx, fy) to (tx, ty) takes a pawn of the shown
  // position to its last rank and the rules let the player choose its new
  // piece (standard chess; under the game's own rules it is always a queen).
  bool AsksPromotion(int16_t fx, int16_t fy, int16_t tx, int16_t ty) const;
  // The scene of the last move has ended: the board shows the game's
  // position.
  void ShowPlayed();

  // Takes back the last move; the board shows the position before it at
  // once. False when there is none.
  bool Undo();
  // Plays again the move taken back last, like Play (its scene starts from
  // the shown position, which follows with ShowPlayed). False when there is
  // none.
  bool Redo();
  bool CanUndo() const { return record_.CanUndo(); }
  bool CanRedo() const { return record_.CanRedo(); }
  // Undoes or redoes moves until ply moves stand played, the board showing
  // that position at once; false, and nothing changed, when the game does
  // not reach that far.
  bool GoToPly(int ply);

  // The square of the king of the side to move when it is in check on the
  // shown position; column -1 otherwise.
  BoardSquare KingInCheck() const;
  // The squares the piece on (x, y) of the shown position may move to.
  std::vector<BoardSquare> Targets(int16_t x, int16_t y) const;

  bool GameOver() const { return record_.IsOver(); }
  bool Mate() const { return record_.Result().reason == zv::EndReason::Checkmate; }
  bool StaleMate() const { return record_.Result().reason == zv::EndReason::Stalemate; }
  // A draw: any other end of the game the rules see.
  bool Remis() const { return GameOver() && !Mate() && !StaleMate(); }
  // Who won and why once the game is over; nothing while it goes on.
  std::optional<GameResult> Result() const { return ResultOf(record_); }

 private:
  zv::GameRecord record_;
  zv::SquareTable shown_{};
  zv::CastleTable shownCastling_{};
  int16_t shownEnPassant_ = zv::kNoEnPassant;
  bool sceneOpen_ = false;
};
