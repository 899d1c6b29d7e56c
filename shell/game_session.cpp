#include "shell/game_session.h"

void GameSession::NewGame() {
  // A fresh referee: the end flags of a finished game must not stay.
  referee_ = zv::Referee();
  referee_.ResetField();
  ShowPlayed();
  sideToMove_ = zv::kWhite;
}

bool GameSession::IsPieceToMove(int x, int y) const {
  const int16_t piece = ShownPiece(x, y);
  return piece != 0 && zv::SignOf(piece) == sideToMove_;
}

void GameSession::RefereeOnShown() { referee_.GetField(shown_, shownCastling_, shownEnPassant_); }

bool GameSession::Allows(int16_t fx, int16_t fy, int16_t tx, int16_t ty) {
  return referee_.Erlaubt(fx, fy, tx, ty);
}

PlayedMove GameSession::Play(int16_t fx, int16_t fy, int16_t tx, int16_t ty) {
  PlayedMove move;
  move.FromX = fx;
  move.FromY = fy;
  move.ToX = tx;
  move.ToY = ty;
  referee_.DoMove(fx, fy, tx, ty, move.Changed, move.MoveVal);
  sideToMove_ = static_cast<int16_t>(-sideToMove_);
  return move;
}

void GameSession::ShowPlayed() { referee_.SendField(shown_, shownCastling_, shownEnPassant_); }
