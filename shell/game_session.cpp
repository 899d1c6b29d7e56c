#include "shell/game_session.h"

void GameSession::NewGame() {
  // A fresh referee: the end flags of a finished game must not stay.
  referee_ = zv::Referee();
  referee_.ResetField();
  ShowPlayed();
  sideToMove_ = zv::kWhite;
  moves_.clear();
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
  moves_.push_back(move);
  return move;
}

void GameSession::ShowPlayed() { referee_.SendField(shown_, shownCastling_, shownEnPassant_); }

BoardSquare GameSession::KingInCheck() const {
  zv::ChessBoard board;
  BoardSquare king;
  for (int16_t x = 0; x < 8; ++x)
    for (int16_t y = 0; y < 8; ++y) {
      board(x, y) = shown_[x][y];
      if (shown_[x][y] == zv::kKing * sideToMove_) king = {x, y};
    }
  if (king.X < 0 || !zv::IsAttacked(board, king.X, king.Y, -sideToMove_)) return {};
  return king;
}

std::vector<BoardSquare> GameSession::Targets(int16_t x, int16_t y) const {
  std::vector<BoardSquare> targets;
  if (ShownPiece(x, y) == 0) return targets;
  zv::Referee judge;  // a copy on the shown position: the game's referee stays as it is
  judge.GetField(shown_, shownCastling_, shownEnPassant_);
  for (int16_t tx = 0; tx < 8; ++tx)
    for (int16_t ty = 0; ty < 8; ++ty)
      if (judge.Erlaubt(x, y, tx, ty)) targets.push_back({tx, ty});
  return targets;
}
