// Referee: one chess position and the rules of play as the game plays them.
//
// It answers whether a move is allowed (Erlaubt), plays moves (DoMove) with
// castling, en passant and promotion, and raises the end-of-game flags.
// Nothing here raises errors: questions about squares off the board are
// answered false, and moves that make no sense change nothing. A referee is
// a plain value: copy it freely to try moves out.
//
// It plays through a game record (chess/game_record.h) under the rule set
// it was made with: the game's own rules by default, or standard chess,
// where a promotion may name its piece and Remis is also raised for the
// draws by insufficient material, the fifty-move rule and repetition. The
// record keeps the moves played since the position was last set from
// outside, with their SAN.
#pragma once

#include <cstdint>
#include <vector>

#include "chess/game_record.h"
#include "chess/position.h"
#include "chess/rules.h"

namespace zv {

class Referee {
public:
  // An empty board, no castling rights, en-passant file 0, no end flag.
  explicit Referee(RuleSet rules = RuleSet::Own);

  RuleSet Rules() const { return record_.Rules(); }

  // The start position; castling rights all allowed, no en-passant file.
  // The end flags are left as they are: a new game takes a fresh object.
  void ResetField();

  // True when the piece on (x, y) may move to (zx, zy), its own king left
  // safe; promotion names the piece a pawn becomes (kEmpty: a queen; under
  // the own rules only a queen). Changes nothing but Side (the side of the
  // piece asked about). Does not ask whose turn it is.
  bool Erlaubt(int16_t x, int16_t y, int16_t zx, int16_t zy, int16_t promotion = kEmpty);

  // Plays the move without checking it. Changed receives the squares the
  // move touched as x, y pairs, MoveVal the kind of move (MoveKind). Then
  // Side is the side to move next, and Mate, StaleMate or Remis are raised
  // when the game has ended.
  void DoMove(int16_t x, int16_t y, int16_t zx, int16_t zy, std::vector<int16_t>& Changed,
              int16_t& MoveVal, int16_t promotion = kEmpty);

  bool GameOver() const { return remis_ || mate_ || staleMate_; }
  bool Remis() const { return remis_; }
  bool Mate() const { return mate_; }
  bool StaleMate() const { return staleMate_; }

  // Copies the position out (squares [x][y], castling transfer table,
  // en-passant file) and back in; GetField sets nothing else. Setting the
  // position the referee holds keeps its record; any other starts it anew.
  void SendField(SquareTable& SpielFeld, CastleTable& Roch, int16_t& Enpass) const;
  void GetField(const SquareTable& SpielFeld, const CastleTable& Roch, int16_t Enpass);

  int16_t Piece(int x, int y) const { return record_.Current().At(x, y); }
  int16_t GetSide() const { return Side; }
  int16_t GetEnPassantFile() const { return record_.Current().EnPassantFile(); }
  bool CastleRight(int side, int wing) const { return record_.Current().Rights()(side, wing); }

  // The moves played, their SAN, the result and why, FEN and PGN.
  const GameRecord& Record() const { return record_; }

private:
  // The record goes on from its position with side to move (anew when the
  // side differs from the record's).
  void MoveSide(int side);
  void RaiseFlags();

  GameRecord record_;
  int16_t Side = kWhite;
  bool remis_ = false;
  bool mate_ = false;
  bool staleMate_ = false;
};

}  // namespace zv
