/*
 * Keeps the game record beside its own copy of the position the board shows: the square table,
 * castling table and en-passant file that ShowPlayed copies from the record. Play and Redo change
 * only the record and mark the scene open, so the shown tables stay one move behind until
 * ShowPlayed is called. NewGame, LoadGame, Undo and GoToPly call ShowPlayed themselves. Allows and
 * Play check against the record's current position, while KingInCheck and Targets build a Position
 * from the shown tables.
 */
#include "shell/game_session.h"

// Keeps the rules of the game before.
void GameSession::NewGame() { NewGame(record_.Rules()); }

void GameSession::NewGame(zv::RuleSet rules) {
  record_.NewGame(rules);
  ShowPlayed();
}

void GameSession::LoadGame(const zv::GameRecord& game) {
  record_ = game;
  ShowPlayed();
}

bool GameSession::IsPieceToMove(int x, int y) const {
  const int16_t piece = ShownPiece(x, y);
  return piece != 0 && zv::SignOf(piece) == SideToMove();
}

bool GameSession::Allows(int16_t fx, int16_t fy, int16_t tx, int16_t ty, int16_t promotion) const {
  // A piece of the other side is refused here: the record would take its
  // move as a move of the side to move's turn.
  if (!zv::OnBoard(fx, fy) || zv::SignOf(record_.Current().At(fx, fy)) != SideToMove()) return false;
  // Once the game is over, every move is refused.
  return !record_.IsOver() && record_.IsLegal(fx, fy, tx, ty, promotion);
}

bool GameSession::Play(int16_t fx, int16_t fy, int16_t tx, int16_t ty, int16_t promotion) {
  if (!Allows(fx, fy, tx, ty, promotion)) return false;
  // The record may still refuse the move; sceneOpen_ is then left as it was.
  if (!record_.Play(fx, fy, tx, ty, promotion)) return false;
  sceneOpen_ = true;
  return true;
}

bool GameSession::AsksPromotion(int16_t fx, int16_t fy, int16_t tx, int16_t ty) const {
  // Only standard rules let the player choose; a target off the board never asks.
  if (Rules() != zv::RuleSet::Standard || !zv::OnBoard(tx, ty)) return false;
  const int16_t piece = ShownPiece(fx, fy);
  // A positive (White) pawn promotes on y 7 and a Black one on y 0, so a White pawn going to (4,
  // 7) asks.
  const int lastRank = piece > 0 ? 7 : 0;
  return (piece == zv::kPawn || piece == -zv::kPawn) && ty == lastRank;
}

void GameSession::ShowPlayed() {
  record_.SendField(shown_, shownCastling_, shownEnPassant_);
  sceneOpen_ = false;
}

bool GameSession::Undo() {
  if (!record_.Undo()) return false;
  ShowPlayed();
  return true;
}

bool GameSession::Redo() {
  if (!record_.Redo()) return false;
  // Unlike Undo, the shown tables are not updated here; the scene starts from the old position.
  sceneOpen_ = true;
  return true;
}

bool GameSession::GoToPly(int ply) {
  if (!record_.GoToPly(ply)) return false;
  ShowPlayed();
  return true;
}

BoardSquare GameSession::KingInCheck() const {
  const zv::Position shown =
      zv::Position::FromTables(shown_, shownCastling_, shownEnPassant_, SideToMove());
  int x = 0, y = 0;
  // The default BoardSquare has column -1, meaning none.
  if (!shown.KingSquare(SideToMove(), x, y) || !shown.InCheck()) return {};
  return {static_cast<int16_t>(x), static_cast<int16_t>(y)};
}

std::vector<BoardSquare> GameSession::Targets(int16_t x, int16_t y) const {
  std::vector<BoardSquare> targets;
  const int16_t piece = ShownPiece(x, y);
  if (piece == 0) return targets;
  // The shown position with the piece's side to move: the marks show where
  // it may go on what the player sees.
  const zv::Position shown =
      zv::Position::FromTables(shown_, shownCastling_, shownEnPassant_, zv::SignOf(piece));
  zv::MoveList moves;
  shown.LegalMoves(record_.Rules(), moves);
  for (const zv::Move& m : moves)
    if (m.x == x && m.y == y) {
      const BoardSquare target{m.zx, m.zy};
      // Only the last target added is compared, so moves to one square that come one after another
      // in the list give one mark.
      if (targets.empty() || !(targets.back() == target)) targets.push_back(target);
    }
  return targets;
}
