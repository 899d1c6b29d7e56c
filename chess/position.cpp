// Legal moves, playing and taking back moves, and the material draws.
#include "chess/position.h"

#include <cstdlib>

namespace zv {
namespace {

// White pieces and sides are positive, at index 0; Black is at index 1.
inline int SideIndex(int side) { return side > 0 ? 0 : 1; }
inline int HomeRank(int side) { return side > 0 ? 0 : 7; }

// The first four rays are the rook's lines and the last four the bishop's diagonals; AddPieceMoves
// picks its slice of the rays by these indices.
constexpr int kKnightJumps[8][2] = {{2, 1}, {2, -1}, {-2, 1}, {-2, -1}, {1, 2}, {1, -2}, {-1, 2}, {-1, -2}};
constexpr int kRays[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}, {-1, 1}, {1, -1}};

}  // namespace

// Returns x, y pairs in one flat list: White O-O from e1 gives (4,0), (6,0), (5,0), (7,0).
std::vector<int16_t> ChangedSquares(const UndoRecord& undo) {
  const Move& m = undo.move;
  std::vector<int16_t> changed = {m.x, m.y, m.zx, m.zy};
  if (undo.moveVal == kCastlingMove) {
    const int16_t rookFrom = m.zx < m.x ? 0 : 7, rookTo = m.zx < m.x ? 3 : 5;
    changed.insert(changed.end(), {rookTo, m.zy, rookFrom, m.zy});
  } else if (undo.moveVal == kEnPassantMove) {
    changed.insert(changed.end(), {undo.capturedX, undo.capturedY});
  }
  return changed;
}

// Black pieces are the negated White codes; all four castling rights are set, and the clocks keep
// their defaults.
Position Position::Start() {
  static constexpr int16_t kBackRank[8] = {kRook, kKnight, kBishop, kQueen, kKing, kBishop, kKnight, kRook};
  Position p;
  for (int x = 0; x < 8; ++x) {
    p.Put(x, 0, kBackRank[x]);
    p.Put(x, 1, kPawn);
    p.Put(x, 6, -kPawn);
    p.Put(x, 7, static_cast<int16_t>(-kBackRank[x]));
  }
  for (int side : {kWhite, kBlack})
    for (int wing : {kKingSide, kQueenSide}) p.rights_(side, wing) = true;
  return p;
}

// In the castling table, [i][0] is the queen side and [i][1] the king side, for White then Black;
// any non-zero entry grants the right. Put keeps the kings' squares up to date.
Position Position::FromTables(const SquareTable& squares, const CastleTable& castling, int16_t enPassantFile,
                              int side) {
  Position p;
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 8; ++y) p.Put(x, y, squares[x][y]);
  for (int i = 0; i < 2; ++i) {
    const int s = i == 0 ? kWhite : kBlack;
    p.rights_(s, kQueenSide) = castling[i][0] != 0;
    p.rights_(s, kKingSide) = castling[i][1] != 0;
  }
  p.enPassantFile_ = enPassantFile;
  p.side_ = side;
  return p;
}

// Writes -1 for a right and 0 for none; FromTables reads any non-zero entry as a right.
void Position::ToTables(SquareTable& squares, CastleTable& castling, int16_t& enPassantFile) const {
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 8; ++y) squares[x][y] = board_(x, y);
  for (int i = 0; i < 2; ++i) {
    const int s = i == 0 ? kWhite : kBlack;
    castling[i][0] = rights_(s, kQueenSide) ? -1 : 0;
    castling[i][1] = rights_(s, kKingSide) ? -1 : 0;
  }
  enPassantFile = enPassantFile_;
}

// Puts off the board are ignored. A king recorded on the square is forgotten first, so covering a
// king removes it. A newly put king moves its side's record, so with two kings of one side only
// the last one put is tracked.
void Position::Put(int x, int y, int16_t piece) {
  if (!OnBoard(x, y)) return;
  for (int i = 0; i < 2; ++i)
    if (kingX_[i] == x && kingY_[i] == y) kingX_[i] = kingY_[i] = -1;
  board_(x, y) = piece;
  if (std::abs(piece) == kKing) {
    kingX_[SideIndex(piece)] = static_cast<int8_t>(x);
    kingY_[SideIndex(piece)] = static_cast<int8_t>(y);
  }
}

// A side with no king has -1 stored, which gives false here.
bool Position::KingSquare(int side, int& x, int& y) const {
  x = kingX_[SideIndex(side)];
  y = kingY_[SideIndex(side)];
  return x >= 0;
}

bool Position::InCheck() const {
  int x, y;
  return KingSquare(side_, x, y) && IsAttacked(board_, x, y, -side_);
}

// Makes the move on the board, tests the king and puts everything back, which is why board_ is
// mutable. A king move tests its target square. En passant lifts the passed pawn too, since
// clearing two pawns from one rank can open a line to the king.
bool Position::KingSafeAfter(const Move& m) const {
  const int16_t piece = board_(m.x, m.y);
  int kx, ky;
  if (!KingSquare(side_, kx, ky)) return true;
  if (std::abs(piece) == kKing) kx = m.zx, ky = m.zy;
  const int16_t target = board_(m.zx, m.zy);
  const bool enPassant = std::abs(piece) == kPawn && target == kEmpty && m.zx != m.x;
  int16_t passed = kEmpty;
  if (enPassant) {
    passed = board_(m.zx, m.y);
    board_(m.zx, m.y) = kEmpty;
  }
  board_(m.zx, m.zy) = piece;
  board_(m.x, m.y) = kEmpty;
  const bool safe = !IsAttacked(board_, kx, ky, -side_);
  board_(m.x, m.y) = piece;
  board_(m.zx, m.zy) = target;
  if (enPassant) board_(m.zx, m.y) = passed;
  return safe;
}

// A move can uncover an attack only when in check, or when the piece shares a rank, file or
// diagonal with its king; any other move skips the trial.
bool Position::KingWatch::MayExpose(int x, int y) const {
  return hasKing && (inCheck || x == kingX || y == kingY || std::abs(x - kingX) == std::abs(y - kingY));
}

// The side's sign serves as the step of one rank forward.
void Position::AddPawnMoves(int x, int y, const KingWatch& king, RuleSet rules, MoveList& list) const {
  const int side = side_;
  const int ahead = y + side;
  // A pawn with no rank ahead has no moves.
  if (ahead < 0 || ahead > 7) return;
  const bool aligned = king.MayExpose(x, y);
  const bool promotes = ahead == (side > 0 ? 7 : 0);
  auto add = [&](int zx, int zy, bool trial) {
    Move m{int8_t(x), int8_t(y), int8_t(zx), int8_t(zy), kEmpty};
    if (trial && !KingSafeAfter(m)) return;
    if (!promotes) {
      list.moves[list.count++] = m;
      return;
    }
    static constexpr int8_t kChoices[4] = {kQueen, kRook, kBishop, kKnight};
    // The own rules offer only a queen; otherwise all four pieces are offered, in the order of
    // kChoices.
    const int choices = rules == RuleSet::Own ? 1 : 4;
    for (int i = 0; i < choices; ++i) {
      m.promotion = kChoices[i];
      list.moves[list.count++] = m;
    }
  };
  if (board_(x, ahead) == kEmpty) {
    add(x, ahead, aligned);
    // A double step needs the home rank and both squares empty; the enclosing test already checked
    // the first.
    if (y == (side > 0 ? 1 : 6) && board_(x, ahead + side) == kEmpty) add(x, ahead + side, aligned);
  }
  // En passant lands on this rank, beside an enemy pawn on the file in enPassantFile_. That
  // capture is always tried when there is a king, since it can expose the king along the rank even
  // for a pawn off the king's lines.
  const int passedRank = side > 0 ? 5 : 2;
  for (int zx = x - 1; zx <= x + 1; zx += 2) {
    if (zx < 0 || zx > 7) continue;
    const int16_t target = board_(zx, ahead);
    // A negative product means an enemy piece.
    if (target * side < 0) add(zx, ahead, aligned);
    else if (target == kEmpty && zx == enPassantFile_ && ahead == passedRank && board_(zx, y) == -side * kPawn)
      add(zx, ahead, king.hasKing);
  }
}

void Position::AddPieceMoves(int x, int y, int16_t piece, const KingWatch& king, RuleSet rules,
                             MoveList& list) const {
  const int side = side_;
  const int type = std::abs(piece);
  // King moves are always tried, because the target square itself may be attacked.
  const bool trial = king.hasKing && (type == kKing || king.MayExpose(x, y));
  auto add = [&](int zx, int zy) {
    const Move m{int8_t(x), int8_t(y), int8_t(zx), int8_t(zy), kEmpty};
    if (!trial || KingSafeAfter(m)) list.moves[list.count++] = m;
  };
  if (type == kKnight) {
    for (const auto& jump : kKnightJumps) {
      const int zx = x + jump[0], zy = y + jump[1];
      // A product of zero or less means an empty square or an enemy piece.
      if (OnBoard(zx, zy) && board_(zx, zy) * side <= 0) add(zx, zy);
    }
    return;
  }
  if (type == kKing) {
    for (int zx = x - 1; zx <= x + 1; ++zx)
      for (int zy = y - 1; zy <= y + 1; ++zy)
        if ((zx != x || zy != y) && OnBoard(zx, zy) && board_(zx, zy) * side <= 0) add(zx, zy);
    // Castling: CanCastle has looked at every square the king crosses.
    const int rank = HomeRank(side);
    // Castling is offered only from file 4 on the home rank, out of check, with the rook in its
    // corner; the king goes to file 6 or 2 with no trial, since CanCastle has tested the squares
    // it crosses.
    if (x == 4 && y == rank && !king.inCheck) {
      const int16_t rook = static_cast<int16_t>(kRook * side);
      if (board_(7, rank) == rook && CanCastle(board_, rights_, side, kKingSide, rules))
        list.moves[list.count++] = Move{int8_t(x), int8_t(y), 6, int8_t(rank), kEmpty};
      if (board_(0, rank) == rook && CanCastle(board_, rights_, side, kQueenSide, rules))
        list.moves[list.count++] = Move{int8_t(x), int8_t(y), 2, int8_t(rank), kEmpty};
    }
    return;
  }
  // A bishop uses rays 4 to 7, a rook 0 to 3 and a queen all eight.
  const int first = type == kBishop ? 4 : 0;
  const int last = type == kRook ? 4 : 8;
  for (int r = first; r < last; ++r) {
    int zx = x + kRays[r][0], zy = y + kRays[r][1];
    while (OnBoard(zx, zy)) {
      const int16_t target = board_(zx, zy);
      // An own piece stops the ray before its square; an enemy piece is added as a capture and
      // then stops the ray.
      if (target * side > 0) break;
      add(zx, zy);
      if (target != kEmpty) break;
      zx += kRays[r][0], zy += kRays[r][1];
    }
  }
}

void Position::LegalMoves(RuleSet rules, MoveList& list) const {
  list.count = 0;
  KingWatch king;
  king.hasKing = KingSquare(side_, king.kingX, king.kingY);
  // The king is looked at once for the whole generation, not once per piece.
  king.inCheck = king.hasKing && IsAttacked(board_, king.kingX, king.kingY, -side_);
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 8; ++y) {
      const int16_t piece = board_(x, y);
      // Skips empty squares and the opponent's pieces.
      if (piece * side_ <= 0) continue;
      if (std::abs(piece) == kPawn) AddPawnMoves(x, y, king, rules, list);
      else AddPieceMoves(x, y, piece, king, rules, list);
    }
}

bool Position::HasLegalMove(RuleSet rules) const {
  MoveList list;
  LegalMoves(rules, list);
  return list.count > 0;
}

// One move by the rules' own test (the referee's), with what the generation
// adds: a castling king and its rook at home, the pawn that is taken en
// passant on its square, a promotion piece the rules allow.
bool Position::IsLegal(const Move& m, RuleSet rules) const {
  // The squares are checked before the board is read.
  if (!OnBoard(m.x, m.y) || !OnBoard(m.zx, m.zy)) return false;
  const int16_t piece = board_(m.x, m.y);
  if (piece * side_ <= 0) return false;
  const int type = std::abs(piece);
  if (m.promotion != kEmpty) {
    const bool promotes = type == kPawn && m.zy == (side_ > 0 ? 7 : 0);
    // Other rules allow any code from kKnight through kQueen, so this relies on those codes being
    // contiguous.
    const bool allowed = rules == RuleSet::Own ? m.promotion == kQueen : m.promotion >= kKnight && m.promotion <= kQueen;
    if (!promotes || !allowed) return false;
  }
  // A two-square king move must start on file 4 of the home rank, with its own rook in the
  // matching corner; the rest is MoveAllowedOn's test.
  if (type == kKing && std::abs(m.zx - m.x) == 2) {
    const int rank = HomeRank(side_);
    if (m.x != 4 || m.y != rank || board_(m.zx > m.x ? 7 : 0, rank) != kRook * side_) return false;
  }
  // A diagonal pawn move to an empty square needs an enemy pawn beside the mover on the target's
  // file.
  if (type == kPawn && m.zx != m.x && board_(m.zx, m.zy) == kEmpty && board_(m.zx, m.y) != -side_ * kPawn)
    return false;
  return MoveAllowedOn(board_, rights_, enPassantFile_, m.x, m.y, m.zx, m.zy, rules);
}

// Play does not test legality. It saves the rights, en-passant file and clocks before changing
// anything.
UndoRecord Position::Play(const Move& m) {
  UndoRecord undo;
  undo.move = m;
  undo.rights = rights_;
  undo.enPassantFile = enPassantFile_;
  undo.halfmoveClock = halfmoveClock_;
  undo.fullmoveNumber = fullmoveNumber_;
  const int16_t piece = board_(m.x, m.y);
  const int side = SignOf(piece);
  const int type = std::abs(piece);
  undo.moved = piece;
  undo.capturedX = m.zx;
  undo.capturedY = m.zy;
  undo.moveVal = kPlainMove;

  // A move from or to a rook's corner ends castling on that wing.
  auto touches = [&](int cx, int cy) { return (m.x == cx && m.y == cy) || (m.zx == cx && m.zy == cy); };
  // Touching a corner covers both a rook leaving it and a capture on it, for either side.
  if (touches(0, 0)) rights_(kWhite, kQueenSide) = false;
  if (touches(7, 0)) rights_(kWhite, kKingSide) = false;
  if (touches(0, 7)) rights_(kBlack, kQueenSide) = false;
  if (touches(7, 7)) rights_(kBlack, kKingSide) = false;

  int16_t placed = piece;
  if (type == kKing) {
    rights_(side, kKingSide) = false;
    rights_(side, kQueenSide) = false;
    // The board is written directly rather than through Put, so the king's square is updated here.
    kingX_[SideIndex(side)] = m.zx;
    kingY_[SideIndex(side)] = m.zy;
    if (std::abs(m.zx - m.x) == 2) {
      undo.moveVal = kCastlingMove;
      // For O-O the rook goes from file 7 to 5; for O-O-O from 0 to 3.
      const int rookFrom = m.zx < m.x ? 0 : 7, rookTo = m.zx < m.x ? 3 : 5;
      board_(rookTo, m.zy) = board_(rookFrom, m.zy);
      board_(rookFrom, m.zy) = kEmpty;
    }
  }
  enPassantFile_ = kNoEnPassant;
  if (type == kPawn) {
    // A pawn's diagonal move to an empty square is en passant; the taken pawn stands on the
    // mover's own rank.
    if (board_(m.zx, m.zy) == kEmpty && m.zx != m.x) {
      undo.moveVal = kEnPassantMove;
      undo.capturedY = m.y;
      undo.captured = board_(m.zx, m.y);
      board_(m.zx, m.y) = kEmpty;
    }
    // The file is set after every double step, whether or not a capture is possible;
    // EnPassantCapturePossible answers that.
    if (std::abs(m.zy - m.y) == 2) enPassantFile_ = m.zx;
    // A promotion of kEmpty places a queen.
    if (m.zy == 0 || m.zy == 7) placed = static_cast<int16_t>(side * (m.promotion ? int(m.promotion) : int(kQueen)));
  }
  // After en passant the target is still empty, so that kind stands; a capture that promotes
  // becomes kCaptureMove.
  if (board_(m.zx, m.zy) != kEmpty) {
    undo.moveVal = kCaptureMove;
    undo.captured = board_(m.zx, m.zy);
  }
  board_(m.zx, m.zy) = placed;
  board_(m.x, m.y) = kEmpty;

  // Reset by any pawn move or capture, en passant included, since captured is set in both cases.
  halfmoveClock_ = (type == kPawn || undo.captured != kEmpty) ? 0 : halfmoveClock_ + 1;
  // The fullmove number goes up after Black's move.
  if (side_ == kBlack) ++fullmoveNumber_;
  side_ = -side_;
  return undo;
}

// Records must be undone in the reverse order of Play. The mover returns as it was, a pawn after a
// promotion, and a taken piece returns to capturedX, capturedY, which is beside the target for en
// passant.
void Position::Undo(const UndoRecord& undo) {
  const Move& m = undo.move;
  side_ = -side_;
  board_(m.x, m.y) = undo.moved;
  board_(m.zx, m.zy) = kEmpty;
  if (undo.captured != kEmpty) board_(undo.capturedX, undo.capturedY) = undo.captured;
  if (undo.moveVal == kCastlingMove) {
    const int rookFrom = m.zx < m.x ? 0 : 7, rookTo = m.zx < m.x ? 3 : 5;
    board_(rookFrom, m.zy) = board_(rookTo, m.zy);
    board_(rookTo, m.zy) = kEmpty;
  }
  if (std::abs(undo.moved) == kKing) {
    kingX_[SideIndex(undo.moved)] = m.x;
    kingY_[SideIndex(undo.moved)] = m.y;
  }
  rights_ = undo.rights;
  enPassantFile_ = undo.enPassantFile;
  halfmoveClock_ = undo.halfmoveClock;
  fullmoveNumber_ = undo.fullmoveNumber;
}

bool Position::BareKings() const {
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 8; ++y)
      if (board_(x, y) != kEmpty && std::abs(board_(x, y)) != kKing) return false;
  return true;
}

// Kings fall to the default case. K+N v K or K+B v K is true, and so is any set of bishops all on
// one colour; two knights, or bishops on both colours, give false.
bool Position::InsufficientMaterial() const {
  int knights = 0, bishops = 0;
  bool bishopColour[2] = {false, false};
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 8; ++y) {
      switch (std::abs(board_(x, y))) {
        case kPawn:
        case kRook:
        case kQueen:
          return false;
        case kKnight:
          ++knights;
          break;
        case kBishop:
          ++bishops;
          // (x + y) % 2 is the square's colour, whichever side the bishop belongs to.
          bishopColour[(x + y) % 2] = true;
          break;
        default:
          break;
      }
    }
  if (knights + bishops <= 1) return true;
  return knights == 0 && !(bishopColour[0] && bishopColour[1]);
}

// With a file set, only an en-passant capture is a pawn's diagonal move to an empty square on that
// file.
bool Position::EnPassantCapturePossible(RuleSet rules) const {
  if (enPassantFile_ == kNoEnPassant) return false;
  MoveList list;
  LegalMoves(rules, list);
  for (const Move& m : list)
    if (m.zx == enPassantFile_ && std::abs(board_(m.x, m.y)) == kPawn && m.zx != m.x &&
        board_(m.zx, m.zy) == kEmpty)
      return true;
  return false;
}

// The clocks count too, so positions reached by different move orders can differ here.
bool Position::operator==(const Position& other) const {
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 8; ++y)
      if (board_(x, y) != other.board_(x, y)) return false;
  for (int side : {kWhite, kBlack})
    for (int wing : {kKingSide, kQueenSide})
      if (rights_(side, wing) != other.rights_(side, wing)) return false;
  return enPassantFile_ == other.enPassantFile_ && side_ == other.side_ &&
         halfmoveClock_ == other.halfmoveClock_ && fullmoveNumber_ == other.fullmoveNumber_;
}

// At depth 1 the moves are counted without being played. Deeper levels play each move and undo it
// on the same position, leaving it unchanged on return.
uint64_t Perft(Position& position, RuleSet rules, int depth) {
  if (depth <= 0) return 1;
  MoveList list;
  position.LegalMoves(rules, list);
  if (depth == 1) return static_cast<uint64_t>(list.count);
  uint64_t total = 0;
  for (const Move& m : list) {
    const UndoRecord undo = position.Play(m);
    total += Perft(position, rules, depth - 1);
    position.Undo(undo);
  }
  return total;
}

// The table index equals the piece type; index 0 is a blank that the range test never reaches.
char PieceLetter(int pieceType) {
  static constexpr char kLetters[] = " PNBRQK";
  return pieceType >= kPawn && pieceType <= kKing ? kLetters[pieceType] : 0;
}

int PieceTypeOfLetter(char letter) {
  switch (letter) {
    case 'P': return kPawn;
    case 'N': return kKnight;
    case 'B': return kBishop;
    case 'R': return kRook;
    case 'Q': return kQueen;
    case 'K': return kKing;
    default: return kEmpty;
  }
}

// x is the file and y the rank, both from 0; there is no range check.
std::string SquareName(int x, int y) { return {char('a' + x), char('1' + y)}; }

}  // namespace zv
