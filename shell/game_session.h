#pragma once
// The game in progress, as a model of its own: the referee's position, the
// position the board shows, the side to move and the end of the game.
//
// A move is played at once by the referee, but the board shows it only when
// its scene has been played out (ShowPlayed): while figures are busy the
// shown position is the one before the move, which is what the scene starts
// from. Nothing here knows of windows, menus, figures or engine programs.

#include <cstdint>
#include <vector>

#include "chess/referee.h"
#include "chess/rules.h"
#include "shell/game_result.h"

// One move as the referee played it, with what the scene of the move needs.
struct PlayedMove {
  int16_t FromX = 0, FromY = 0, ToX = 0, ToY = 0;
  // The squares the move touched as x, y pairs, in the referee's order.
  std::vector<int16_t> Changed;
  int16_t MoveVal = 0;  // zv::MoveKind
};

// A square of the board; column -1 for none.
struct BoardSquare {
  int16_t X = -1, Y = 0;
  bool operator==(const BoardSquare&) const = default;
};

class GameSession {
 public:
  GameSession() { NewGame(); }

  // The start position, White to move, no end flag raised.
  void NewGame();

  // The position the board shows, its castling table and en-passant file.
  const zv::SquareTable& Shown() const { return shown_; }
  const zv::CastleTable& ShownCastling() const { return shownCastling_; }
  int16_t ShownEnPassantFile() const { return shownEnPassant_; }
  // The piece on a shown square; empty off the board.
  int16_t ShownPiece(int x, int y) const { return zv::OnBoard(x, y) ? shown_[x][y] : int16_t(0); }
  // True when the shown square holds a piece of the side to move.
  bool IsPieceToMove(int x, int y) const;

  int16_t SideToMove() const { return sideToMove_; }

  // The referee takes the shown position as its own (before a selection is
  // judged, so that it decides on what the player sees).
  void RefereeOnShown();
  // Whether the referee allows the move from (fx, fy) to (tx, ty).
  bool Allows(int16_t fx, int16_t fy, int16_t tx, int16_t ty);
  // Plays a move the referee allowed; the side to move changes at once, the
  // shown position only with ShowPlayed.
  PlayedMove Play(int16_t fx, int16_t fy, int16_t tx, int16_t ty);
  // The scene of the last move has ended: the board shows the referee's
  // position.
  void ShowPlayed();

  // The moves played so far, the last one at the back.
  const std::vector<PlayedMove>& Moves() const { return moves_; }
  // The square of the king of the side to move when it is in check on the
  // shown position; column -1 otherwise.
  BoardSquare KingInCheck() const;
  // The squares the piece on (x, y) of the shown position may move to.
  std::vector<BoardSquare> Targets(int16_t x, int16_t y) const;

  bool GameOver() const { return referee_.GameOver(); }
  bool Mate() const { return referee_.Mate(); }
  bool StaleMate() const { return referee_.StaleMate(); }
  bool Remis() const { return referee_.Remis(); }
  // Who won and why once the game is over; nothing while it goes on.
  std::optional<GameResult> Result() const { return ResultOf(referee_); }

 private:
  zv::Referee referee_;
  zv::SquareTable shown_{};
  zv::CastleTable shownCastling_{};
  int16_t shownEnPassant_ = zv::kNoEnPassant;
  int16_t sideToMove_ = zv::kWhite;
  std::vector<PlayedMove> moves_;
};
