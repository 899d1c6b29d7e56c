// The referee: start position, move legality, playing moves and the
// end-of-game flags, through the game record.
#include "chess/referee.h"

namespace zv {

Referee::Referee(RuleSet rules) : record_(rules) {
  Position empty;
  empty.SetEnPassantFile(0);
  record_.NewGameFrom(empty, rules);
}

void Referee::ResetField() { record_.NewGame(); }

bool Referee::Erlaubt(int16_t x, int16_t y, int16_t zx, int16_t zy, int16_t promotion) {
  if (!OnBoard(x, y) || !OnBoard(zx, zy)) return false;
  Side = static_cast<int16_t>(SignOf(Piece(x, y)));
  if (Side == 0 || promotion < kEmpty || promotion > kKing) return false;
  const Move move{int8_t(x), int8_t(y), int8_t(zx), int8_t(zy), int8_t(promotion)};
  if (Side == record_.SideToMove()) return record_.Current().IsLegal(move, Rules());
  Position asked = record_.Current();
  asked.SetSideToMove(Side);
  return asked.IsLegal(move, Rules());
}

void Referee::DoMove(int16_t x, int16_t y, int16_t zx, int16_t zy, std::vector<int16_t>& Changed,
                     int16_t& MoveVal, int16_t promotion) {
  Changed.assign({x, y, zx, zy});
  MoveVal = kPlainMove;
  // Squares off the board, an empty origin or a move onto its own square
  // change nothing (a null move would otherwise wipe the piece out).
  if (!OnBoard(x, y) || !OnBoard(zx, zy)) return;
  const int16_t piece = Piece(x, y);
  if (piece == kEmpty || (x == zx && y == zy)) return;
  // The own rules only ever make a queen.
  if (promotion < kEmpty || promotion > kKing || Rules() == RuleSet::Own) promotion = kEmpty;
  const int mover = SignOf(piece);
  MoveSide(mover);

  const Move move{int8_t(x), int8_t(y), int8_t(zx), int8_t(zy), int8_t(promotion)};
  if (record_.PlayRecorded(move)) {
    const PlayedMove& played = record_.Moves().back();
    Changed = played.Changed();
    MoveVal = played.MoveVal();
  } else {
    // Not a legal move: played as it stands all the same, and the record
    // goes on from the position it leaves.
    Position after = record_.Current();
    const UndoRecord undo = after.Play(move);
    Changed = ChangedSquares(undo);
    MoveVal = undo.moveVal;
    record_.NewGameFrom(after, Rules());
  }
  Side = static_cast<int16_t>(-mover);
  RaiseFlags();
}

void Referee::MoveSide(int side) {
  if (record_.SideToMove() == side) return;
  Position position = record_.Current();
  position.SetSideToMove(side);
  record_.NewGameFrom(position, Rules());
}

void Referee::RaiseFlags() {
  switch (record_.Result().reason) {
    case EndReason::Checkmate: mate_ = true; break;
    case EndReason::Stalemate: staleMate_ = true; break;
    case EndReason::BareKings:
    case EndReason::InsufficientMaterial:
    case EndReason::FiftyMoves:
    case EndReason::Repetition: remis_ = true; break;
    default: break;
  }
}

void Referee::SendField(SquareTable& SpielFeld, CastleTable& Roch, int16_t& Enpass) const {
  record_.SendField(SpielFeld, Roch, Enpass);
}

void Referee::GetField(const SquareTable& SpielFeld, const CastleTable& Roch, int16_t Enpass) {
  const Position& current = record_.Current();
  Position position = Position::FromTables(SpielFeld, Roch, Enpass, current.SideToMove());
  position.SetClocks(current.HalfmoveClock(), current.FullmoveNumber());
  if (!(position == current)) record_.NewGameFrom(position, Rules());
}

}  // namespace zv
