// SAN written for a table of positions (captures, castling, promotion,
// check and mate, the three kinds of disambiguation), and the lenient reader
// over the forms real files use.
#include <gtest/gtest.h>

#include "chess/fen.h"
#include "chess/san.h"

namespace zv {
namespace {

// Shared FENs: all four castling rights, a white pawn one step from promotion, two white knights
// that can both reach d2 (b1 also reaches c3), and a position whose en passant square is d6.
constexpr const char* kCastling = "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1";
constexpr const char* kPromotion = "8/4P3/8/8/k7/8/8/4K3 w - - 0 1";
constexpr const char* kTwoKnights = "7k/8/8/8/8/8/8/1N2KN2 w - - 0 1";
constexpr const char* kEnPassant = "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 2";

// Turns a FEN into a Position. A bad FEN is reported as a non-fatal failure with the reader's
// error text, and the start position is returned instead, so the case still runs and also shows up
// as later mismatches.
Position At(const char* fen) {
  std::string error;
  const std::optional<Position> position = ReadFen(fen, &error);
  EXPECT_TRUE(position) << fen << ": " << error;
  return position.value_or(Position::Start());
}

TEST(San, WrittenForEveryKindOfMove) {
  // Each case lists a FEN, the move in coordinate form and the SAN expected for it. Rules default
  // to Standard; the one Own case is a queen promotion, which is written the same way as under
  // Standard.
  const struct {
    const char* fen;
    const char* move;
    const char* san;
    RuleSet rules = RuleSet::Standard;
  } cases[] = {
      {kStartFen, "g1f3", "Nf3"},
      {kStartFen, "e2e4", "e4"},
      {"rnbqkbnr/ppp1pppp/8/3p4/4P3/8/PPPP1PPP/RNBQKBNR w KQkq d6 0 2", "e4d5", "exd5"},
      {"rnbqkb1r/pppppppp/5n2/4P3/8/8/PPPP1PPP/RNBQKBNR b KQkq - 0 2", "f6e4", "Ne4"},
      {"rnbqkb1r/pppppppp/5n2/4N3/8/8/PPPPPPPP/RNBQKB1R b KQkq - 0 2", "f6e4", "Ne4"},
      {"rnbqkb1r/pppp1ppp/5n2/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3", "f3e5", "Nxe5"},
      {kEnPassant, "e5d6", "exd6"},
      {kCastling, "e1g1", "O-O"},
      {kCastling, "e1c1", "O-O-O"},
      {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "e8c8", "O-O-O"},
      {"3k4/8/8/8/8/8/8/R3K2R w KQ - 0 1", "e1c1", "O-O-O+"},
      {kPromotion, "e7e8q", "e8=Q+"},
      {kPromotion, "e7e8n", "e8=N"},
      {kPromotion, "e7e8r", "e8=R"},
      {"3r3k/4P3/8/8/8/8/8/4K3 w - - 0 1", "e7d8b", "exd8=B"},
      {kPromotion, "e7e8q", "e8=Q+", RuleSet::Own},
      {"rnbqkbnr/pppp1ppp/8/4p3/6P1/5P2/PPPPP2P/RNBQKBNR b KQkq g3 0 2", "d8h4", "Qh4#"},
      {"6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", "a1a8", "Ra8#"},
      {kTwoKnights, "b1d2", "Nbd2"},
      {kTwoKnights, "f1d2", "Nfd2"},
      {kTwoKnights, "b1c3", "Nc3"},
      {"7k/8/8/R7/8/8/8/R3K3 w - - 0 1", "a1a3", "R1a3"},
      {"7k/8/8/R7/8/8/8/R3K3 w - - 0 1", "a5a3", "R5a3"},
      {"K7/8/k7/8/4Q2Q/8/8/7Q w - - 0 1", "h4e1", "Qh4e1"},
      {"K7/8/k7/8/4Q2Q/8/8/7Q w - - 0 1", "e4e1", "Qee1"},
      // The knight on e2 is pinned: b1 alone reaches c3.
      {"4k3/4r3/8/8/8/8/4N3/1N2K3 w - - 0 1", "b1c3", "Nc3"},
  };
  // Legality is asserted first, so a legal-move fault is not reported as a SAN fault. The check
  // then goes both ways: the move is written as SAN, and that SAN must read back to the same move.
  for (const auto& c : cases) {
    const Position position = At(c.fen);
    const std::optional<Move> move = ReadCoordinate(c.move);
    ASSERT_TRUE(move) << c.move;
    ASSERT_TRUE(position.IsLegal(*move, c.rules)) << c.fen << " " << c.move;
    EXPECT_EQ(SanOf(position, *move, c.rules), c.san) << c.fen << " " << c.move;
    // And the reader takes the SAN back to the same move.
    EXPECT_EQ(ReadSan(position, c.san, c.rules), move) << c.san;
  }
}

TEST(San, TheReaderTakesWhatRealFilesWrite) {
  // Cases for the lenient reader: castling with zeros or lower case, stray check signs, e.p.
  // suffixes, promotions written with "=", "/", "()", a lower-case letter or no piece at all,
  // annotations, long forms, and inputs that must be refused.
  const struct {
    const char* fen;
    const char* text;
    const char* move;  // "" when the text must be refused
    // Error and rules have defaults, so the accepted cases need only a FEN, the text and the
    // expected coordinate move.
    SanError error = SanError::None;
    RuleSet rules = RuleSet::Standard;
  } cases[] = {
      {kCastling, "0-0", "e1g1"},
      {kCastling, "0-0-0", "e1c1"},
      {kCastling, "o-o", "e1g1"},
      {kCastling, "O-O+", "e1g1"},  // a wrong check sign
      {kCastling, "Ke1g1", "e1g1"},
      {kStartFen, "O-O", "", SanError::Illegal},
      {kEnPassant, "exd6e.p.", "e5d6"},
      {kEnPassant, "exd6 e.p.", "e5d6"},
      {kEnPassant, "exd6ep", "e5d6"},
      {kEnPassant, "ed6", "e5d6"},
      {kEnPassant, "e5:d6", "e5d6"},
      {kPromotion, "e8Q", "e7e8q"},
      {kPromotion, "e8=Q+", "e7e8q"},
      {kPromotion, "e8=q", "e7e8q"},
      {kPromotion, "e8(Q)", "e7e8q"},
      {kPromotion, "e8/N", "e7e8n"},
      {kPromotion, "e8", "e7e8q"},  // no piece named: a queen
      {kPromotion, "e8=N", "", SanError::Illegal, RuleSet::Own},
      {kPromotion, "e8=K", "", SanError::Unreadable},
      {kPromotion, "Ke8=Q", "", SanError::Unreadable},
      {kStartFen, "Nf3!?", "g1f3"},
      {kStartFen, "Nf3??", "g1f3"},
      {kStartFen, "Nf3+", "g1f3"},
      {kStartFen, "Ng1f3", "g1f3"},
      {kStartFen, "Ng1-f3", "g1f3"},
      {kStartFen, "e2-e4", "e2e4"},
      {kStartFen, "e2e4", "e2e4"},
      {kStartFen, "Pe4", "e2e4"},
      {"rnbqkbnr/pppp1ppp/8/4p3/6P1/5P2/PPPPP2P/RNBQKBNR b KQkq g3 0 2", "Qh4+", "d8h4"},
      {"rnbqkbnr/pppp1ppp/8/4p3/6P1/5P2/PPPPP2P/RNBQKBNR b KQkq g3 0 2", "Qh4", "d8h4"},
      {kTwoKnights, "Nd2", "", SanError::Ambiguous},
      {kTwoKnights, "N1d2", "", SanError::Ambiguous},
      {kTwoKnights, "Nbd2", "b1d2"},
      {"4k3/4r3/8/8/8/8/4N3/1N2K3 w - - 0 1", "Nc3", "b1c3"},
      // A pawn named without its file moves straight: d5 is not exd5.
      {"4k3/8/8/8/3PP3/8/8/4K3 w - - 0 1", "d5", "d4d5"},
      {kStartFen, "e5", "", SanError::Illegal},
      {kStartFen, "Ke2", "", SanError::Illegal},
      {kStartFen, "", "", SanError::Unreadable},
      {kStartFen, "!!", "", SanError::Unreadable},
      {kStartFen, "N", "", SanError::Unreadable},
      {kStartFen, "e9", "", SanError::Unreadable},
      {kStartFen, "Zf3", "", SanError::Unreadable},
      {kStartFen, "Nbcd3", "", SanError::Unreadable},
      {kStartFen, "--", "", SanError::Unreadable},
  };
  for (const auto& c : cases) {
    SanError error = SanError::None;
    // ReadSan writes the reason for a refusal through the pointer. The value is checked only when
    // no move is expected.
    const std::optional<Move> move = ReadSan(At(c.fen), c.text, c.rules, &error);
    // A non-empty move text means the reading must succeed and equal that coordinate move.
    // Otherwise it must fail with exactly the listed error, which tells Illegal, Ambiguous and
    // Unreadable apart.
    if (*c.move) {
      EXPECT_EQ(move, ReadCoordinate(c.move)) << c.fen << " \"" << c.text << "\"";
    } else {
      EXPECT_FALSE(move) << c.fen << " \"" << c.text << "\"";
      EXPECT_EQ(error, c.error) << c.fen << " \"" << c.text << "\"";
    }
  }
}

// The promotion letter is read in either case ("a2a1N" gives a knight) and written in lower case.
// kEmpty adds no letter. Refused inputs: too short, rank 9, file i, a king promotion, an extra
// letter and a blank inside.
TEST(San, CoordinateNotation) {
  EXPECT_EQ(ReadCoordinate("e7e8q"), (Move{4, 6, 4, 7, kQueen}));
  EXPECT_EQ(ReadCoordinate("a2a1N"), (Move{0, 1, 0, 0, kKnight}));
  EXPECT_EQ(CoordinateText(Move{4, 6, 4, 7, kRook}), "e7e8r");
  EXPECT_EQ(CoordinateText(Move{6, 0, 5, 2, kEmpty}), "g1f3");
  for (const char* bad : {"", "e2", "e2e9", "i2e4", "e7e8k", "e7e8qq", "e2 e4"}) EXPECT_FALSE(ReadCoordinate(bad)) << bad;
}

}  // namespace
}  // namespace zv
