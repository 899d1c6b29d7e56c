// The game record: undo and redo against replaying from the start, the
// referee's move records, the results and draws of both rule sets.
#include <gtest/gtest.h>

#include <set>

#include "chess/referee.h"
#include "chess/fen.h"
#include "tests/chess/random_games.h"

namespace zv {
namespace {

// What a record shows after each ply of a game, played afresh from its
// start: [i] after i moves.
struct Shown {
  std::string fen;
  GameResult result;
};
// Builds a fresh record from the game's start FEN and plays its stored moves, noting the FEN and
// result after each, so states[i] does not depend on undo or redo bookkeeping; failures are
// reported without stopping.
std::vector<Shown> ReplayedStates(const GameRecord& game) {
  GameRecord replay(game.Rules());
  if (!replay.NewGameFromFen(ToFen(game.StartPosition()), game.Rules())) ADD_FAILURE() << "start FEN";
  std::vector<Shown> states = {{replay.Fen(), replay.Result()}};
  for (const PlayedMove& played : game.Moves()) {
    if (!replay.Play(played.move)) ADD_FAILURE() << "replaying " << played.san;
    states.push_back({replay.Fen(), replay.Result()});
  }
  return states;
}

TEST(GameRecord, UndoAndRedoRestoreEverythingExactly) {
  // A fixed seed plays the same random games on every run.
  std::mt19937 random(1234);
  for (RuleSet rules : {RuleSet::Own, RuleSet::Standard}) {
    for (int g = 0; g < 30; ++g) {
      // Each game asks for between 60 and 259 plies.
      GameRecord game = test::RandomGame(random, rules, 60 + static_cast<int>(random() % 200));
      // The copy keeps the played game as the reference for the checks after undo and redo.
      const GameRecord played = game;
      const std::vector<Shown> states = ReplayedStates(game);
      auto expectShown = [&](int ply) {
        EXPECT_EQ(game.Plies(), ply);
        EXPECT_EQ(game.Fen(), states[ply].fen) << "ply " << ply;
        EXPECT_EQ(game.Result(), states[ply].result) << "ply " << ply;
      };
      // Undoing one ply at a time from the end checks every position down to the start.
      for (int ply = game.Plies(); ply > 0; --ply) {
        ASSERT_TRUE(game.Undo());
        expectShown(ply - 1);
      }
      // At the start nothing is left to undo.
      EXPECT_FALSE(game.Undo());
      EXPECT_TRUE(game.Current() == game.StartPosition());
      // Redo runs until it returns false, and ply counts the plies redone.
      for (int ply = 1; game.Redo(); ++ply) expectShown(ply);
      EXPECT_TRUE(game.Current() == played.Current());
      const int middle = played.Plies() / 2;
      ASSERT_TRUE(game.GoToPly(middle));
      expectShown(middle);
      // A ply outside 0 to Plies() is refused: for a game of 100 plies, 101 and -1 both fail.
      EXPECT_FALSE(game.GoToPly(played.Plies() + 1));
      EXPECT_FALSE(game.GoToPly(-1));
      ASSERT_TRUE(game.GoToPly(played.Plies()));
      expectShown(played.Plies());
      // The SAN texts must be the same after the undo and redo round.
      for (int i = 0; i < played.Plies(); ++i) EXPECT_EQ(game.Moves()[i].san, played.Moves()[i].san);
    }
  }
}

TEST(GameRecord, ANewMoveClearsTheMovesToRedo) {
  GameRecord game(RuleSet::Standard);
  ASSERT_TRUE(game.PlaySan("e4"));
  ASSERT_TRUE(game.PlaySan("e5"));
  ASSERT_TRUE(game.Undo());
  EXPECT_TRUE(game.CanRedo());
  ASSERT_TRUE(game.PlaySan("c5"));
  // Playing c5 after undoing e5 drops e5 from the moves to redo.
  EXPECT_FALSE(game.CanRedo());
  EXPECT_FALSE(game.Redo());
  EXPECT_EQ(game.Moves().back().san, "c5");
}

// Under the own rules the record plays exactly as the referee: the same
// moves allowed, the same squares changed and kind of move reported, the
// same board and end flags, over random games.
TEST(GameRecord, OwnRulesMatchTheReferee) {
  std::mt19937 random(77);
  for (int g = 0; g < 12; ++g) {
    GameRecord game(RuleSet::Own);
    Referee referee;
    referee.ResetField();
    for (int ply = 0; ply < 300 && !game.IsOver(); ++ply) {
      // Both sets hold from and to squares as {x, y, zx, zy}, so the promotion choices of one pawn
      // move count as one entry.
      std::set<std::vector<int>> allowed, legal;
      for (int16_t x = 0; x < 8; ++x)
        for (int16_t y = 0; y < 8; ++y) {
          // Only squares whose piece's sign is the side to move are asked about.
          if (SignOf(referee.Piece(x, y)) != game.SideToMove()) continue;
          for (int16_t zx = 0; zx < 8; ++zx)
            for (int16_t zy = 0; zy < 8; ++zy)
              if (referee.Erlaubt(x, y, zx, zy)) allowed.insert({x, y, zx, zy});
        }
      const std::vector<Move> moves = game.LegalMoves();
      for (const Move& m : moves) legal.insert({m.x, m.y, m.zx, m.zy});
      // The record's legal moves must equal, square pair for square pair, what the referee's
      // Erlaubt allows.
      ASSERT_EQ(allowed, legal) << game.Fen();

      const Move move = moves[random() % moves.size()];
      ASSERT_TRUE(game.Play(move));
      std::vector<int16_t> changed;
      int16_t moveVal = 0;
      // The referee plays the same move, and the squares it reports as changed and its move value
      // must equal what the record stored for that move.
      referee.DoMove(move.x, move.y, move.zx, move.zy, changed, moveVal);
      EXPECT_EQ(game.Moves().back().Changed(), changed) << game.Moves().back().san;
      EXPECT_EQ(game.Moves().back().MoveVal(), moveVal) << game.Moves().back().san;
      SquareTable squares, refereeSquares;
      CastleTable castling, refereeCastling;
      int16_t enPassant, refereeEnPassant;
      // Both sides hand over board, castling table and en passant square, which must agree after
      // every ply.
      game.SendField(squares, castling, enPassant);
      referee.SendField(refereeSquares, refereeCastling, refereeEnPassant);
      ASSERT_EQ(squares, refereeSquares);
      ASSERT_EQ(castling, refereeCastling);
      ASSERT_EQ(enPassant, refereeEnPassant);
      const GameResult result = game.Result();
      // The referee's mate, stalemate and draw flags must match the record's end reason; Remis
      // stands only for bare kings.
      EXPECT_EQ(referee.Mate(), result.reason == EndReason::Checkmate);
      EXPECT_EQ(referee.StaleMate(), result.reason == EndReason::Stalemate);
      EXPECT_EQ(referee.Remis(), result.reason == EndReason::BareKings);
    }
  }
}

// Moves in SAN played from a FEN; the result after the last one.
GameResult ResultAfter(RuleSet rules, const char* fen, const std::vector<const char*>& moves) {
  GameRecord game(rules);
  std::string error;
  // Failures are reported without stopping, so the remaining moves are still tried.
  if (!game.NewGameFromFen(fen, rules, &error)) ADD_FAILURE() << fen << ": " << error;
  for (const char* san : moves)
    if (!game.PlaySan(san)) ADD_FAILURE() << fen << ": " << san << " refused";
  return game.Result();
}

TEST(GameRecord, EndsAndDrawsOfBothRuleSets) {
  using enum EndReason;
  // A GameResult built by default is a game still going on.
  const GameResult ongoing{};
  auto drawBy = [&](EndReason reason) { return GameResult{Outcome::Draw, reason}; };
  // Two rounds of knights out and back bring the start position back after 4 and 8 plies, its
  // third time on the board.
  const std::vector<const char*> knightsOutAndBack = {"Nf3", "Nf6", "Ng1", "Ng8", "Nf3", "Nf6", "Ng1", "Ng8"};
  // In the bishop cases b1 and c6 are both light squares, while c5 is dark; on the hundredth ply a
  // clock at 99 reaches 100 and draws unless the move is a capture or a pawn move, and a mate
  // still wins.
  const struct {
    const char* what;
    RuleSet rules;
    const char* fen;
    std::vector<const char*> moves;
    GameResult result;
  } cases[] = {
      {"fool's mate", RuleSet::Own, kStartFen, {"f3", "e5", "g4", "Qh4#"}, {Outcome::BlackWins, Checkmate}},
      {"back-rank mate", RuleSet::Standard, "6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", {"Ra8#"},
       {Outcome::WhiteWins, Checkmate}},
      {"stalemate", RuleSet::Standard, "7k/8/6Q1/8/8/8/8/K7 w - - 0 1", {"Qf7"}, drawBy(Stalemate)},
      {"stalemate, own rules", RuleSet::Own, "7k/8/6Q1/8/8/8/8/K7 w - - 0 1", {"Qf7"}, drawBy(Stalemate)},
      {"bare kings by a capture", RuleSet::Own, "8/8/8/8/3k4/8/1q6/K7 w - - 0 1", {"Kxb2"}, drawBy(BareKings)},
      {"bare kings, standard", RuleSet::Standard, "8/8/8/8/3k4/8/1q6/K7 w - - 0 1", {"Kxb2"}, drawBy(BareKings)},
      {"king and bishop", RuleSet::Standard, "8/8/8/8/3k4/8/1p6/KB6 w - - 0 1", {"Kxb2"},
       drawBy(InsufficientMaterial)},
      {"king and bishop, own rules", RuleSet::Own, "8/8/8/8/3k4/8/1p6/KB6 w - - 0 1", {"Kxb2"}, ongoing},
      {"king and knight", RuleSet::Standard, "8/8/8/8/3k4/8/1p6/KN6 w - - 0 1", {"Kxb2"},
       drawBy(InsufficientMaterial)},
      {"bishops on one colour", RuleSet::Standard, "8/8/2b5/8/3k4/8/1p6/KB6 w - - 0 1", {"Kxb2"},
       drawBy(InsufficientMaterial)},
      {"bishops on both colours", RuleSet::Standard, "8/8/8/2b5/3k4/8/1p6/KB6 w - - 0 1", {"Kxb2"}, ongoing},
      {"two knights", RuleSet::Standard, "8/8/8/8/3k4/8/1p6/KNN5 w - - 0 1", {"Kxb2"}, ongoing},
      {"knight against knight", RuleSet::Standard, "8/8/8/8/3k4/8/1p6/KN5n w - - 0 1", {"Kxb2"}, ongoing},
      {"fifty moves", RuleSet::Standard, "8/8/8/4k3/8/8/R7/4K3 w - - 99 80", {"Rb2"}, drawBy(FiftyMoves)},
      {"fifty moves, own rules", RuleSet::Own, "8/8/8/4k3/8/8/R7/4K3 w - - 99 80", {"Rb2"}, ongoing},
      {"a capture on the hundredth", RuleSet::Standard, "8/8/8/4k3/8/8/Rr6/4K3 w - - 99 80", {"Rxb2"}, ongoing},
      {"a pawn move on the hundredth", RuleSet::Standard, "8/8/8/4k3/8/P7/1R6/4K3 w - - 99 80", {"a4"}, ongoing},
      {"mate on the hundredth", RuleSet::Standard, "6k1/5ppp/8/8/8/8/8/R5K1 w - - 99 80", {"Ra8#"},
       {Outcome::WhiteWins, Checkmate}},
      {"the start twice more", RuleSet::Standard, kStartFen, knightsOutAndBack, drawBy(Repetition)},
      {"the start once more", RuleSet::Standard, kStartFen, {"Nf3", "Nf6", "Ng1", "Ng8"}, ongoing},
      {"seven plies", RuleSet::Standard, kStartFen, {"Nf3", "Nf6", "Ng1", "Ng8", "Nf3", "Nf6", "Ng1"}, ongoing},
      {"repetition, own rules", RuleSet::Own, kStartFen, knightsOutAndBack, ongoing},
      // After 1. e4 Black cannot take en passant: the position counts as the
      // same one as after 3. Ng1 and 5. Ng1.
      {"a double step that cannot be taken", RuleSet::Standard, kStartFen,
       {"e4", "Nf6", "Nf3", "Ng8", "Ng1", "Nf6", "Nf3", "Ng8", "Ng1"}, drawBy(Repetition)},
      // After 1... d5 White could take en passant: that position is not
      // repeated by the later ones.
      {"a double step that can be taken", RuleSet::Standard, "4k3/3p4/8/4P3/8/8/8/4K3 b - - 0 1",
       {"d5", "Kf2", "Kd7", "Ke1", "Ke8", "Kf2", "Kd7", "Ke1", "Ke8"}, ongoing},
      // Castling rights lost: the start position is not repeated.
      {"rights lost", RuleSet::Standard, "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1",
       {"Rh2", "Rh7", "Rh1", "Rh8", "Rh2", "Rh7", "Rh1", "Rh8"}, ongoing},
      // The position after 1... Rh7 (rights of the queen sides only) comes
      // back after 3... Rh7 and 5... Rh7.
      {"rights lost, then three times", RuleSet::Standard, "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1",
       {"Rh2", "Rh7", "Rh1", "Rh8", "Rh2", "Rh7", "Rh1", "Rh8", "Rh2", "Rh7"}, drawBy(Repetition)},
  };
  // Each case plays its moves from its FEN and compares the final result, naming the case on
  // failure.
  for (const auto& c : cases) EXPECT_EQ(ResultAfter(c.rules, c.fen, c.moves), c.result) << c.what;
}

TEST(GameRecord, AnEndedGameTakesNoMoreMovesButARecordedOneGoesOn) {
  GameRecord game(RuleSet::Standard);
  for (const char* san : {"Nf3", "Nf6", "Ng1", "Ng8", "Nf3", "Nf6", "Ng1", "Ng8"}) ASSERT_TRUE(game.PlaySan(san));
  // The eighth ply brings the start position back a third time.
  EXPECT_EQ(game.ReasonText(), "Draw by threefold repetition");
  EXPECT_EQ(game.ResultText(), "1/2-1/2");
  // Squares are (file, rank) counted from 0, so (6, 0) to (5, 2) is Ng1-f3, refused once the game
  // is drawn.
  EXPECT_FALSE(game.Play(6, 0, 5, 2));
  EXPECT_FALSE(game.PlaySan("Nf3"));
  // A game read from a file goes on where the players did.
  EXPECT_TRUE(game.PlayRecorded(*ReadSan(game.Current(), "e4", RuleSet::Standard)));
  EXPECT_FALSE(game.IsOver());
}

TEST(GameRecord, ARecordedResultHoldsWhereItWasRecorded) {
  GameRecord game(RuleSet::Standard);
  ASSERT_TRUE(game.PlaySan("e4"));
  // The recorded result belongs to ply 1, the ply where it was recorded.
  game.RecordResult(Outcome::BlackWins);  // White resigns
  EXPECT_EQ(game.Result(), (GameResult{Outcome::BlackWins, EndReason::Recorded}));
  EXPECT_EQ(game.ReasonText(), "Black wins");
  EXPECT_FALSE(game.PlaySan("e5"));
  // Undoing to ply 0 leaves the resignation behind, and Redo brings it back.
  ASSERT_TRUE(game.Undo());
  EXPECT_FALSE(game.IsOver());
  ASSERT_TRUE(game.Redo());
  EXPECT_EQ(game.ResultText(), "0-1");
  ASSERT_TRUE(game.Undo());
  // A different move at ply 1 replaces the line that held the resignation.
  ASSERT_TRUE(game.PlaySan("d4"));  // another line: the resignation is gone
  EXPECT_FALSE(game.IsOver());
  game.RecordResult(Outcome::Draw);
  EXPECT_EQ(game.ReasonText(), "Draw");
  // Recording Ongoing takes the recorded result away again.
  game.RecordResult(Outcome::Ongoing);
  EXPECT_FALSE(game.IsOver());
}

TEST(GameRecord, PromotionByTheRuleSet) {
  const char* fen = "8/4P3/8/8/k7/8/8/4K3 w - - 0 1";
  GameRecord standard(RuleSet::Standard), own(RuleSet::Own);
  ASSERT_TRUE(standard.NewGameFromFen(fen, RuleSet::Standard));
  ASSERT_TRUE(own.NewGameFromFen(fen, RuleSet::Own));
  // (4, 6) to (4, 7) is e7-e8: the standard rules allow promotion to a knight, the own rules do
  // not.
  EXPECT_TRUE(standard.IsLegal(4, 6, 4, 7, kKnight));
  EXPECT_FALSE(own.IsLegal(4, 6, 4, 7, kKnight));
  EXPECT_FALSE(own.Play(4, 6, 4, 7, kKnight));
  EXPECT_FALSE(standard.Play(4, 6, 4, 7, kKing));
  EXPECT_TRUE(own.Play(4, 6, 4, 7));  // no piece named: a queen
  EXPECT_EQ(own.Current().At(4, 7), kQueen);
  // The new queen on e8 checks the black king on a4 along the diagonal, hence the "+".
  EXPECT_EQ(own.Moves().back().san, "e8=Q+");
  ASSERT_TRUE(standard.Play(4, 6, 4, 7, kKnight));
  EXPECT_EQ(standard.Current().At(4, 7), kKnight);
  ASSERT_TRUE(standard.Undo());
  EXPECT_EQ(standard.Current().At(4, 6), kPawn);
  // Rank index 9 lies off the board and is refused.
  EXPECT_FALSE(standard.Play(4, 6, 4, 9));
  // (0, 3) is a4, where Black's king stands while White is to move.
  EXPECT_FALSE(standard.Play(0, 3, 0, 4));  // Black's king, White to move
}

TEST(GameRecord, ANewGameStartsClean) {
  GameRecord game(RuleSet::Own);
  ASSERT_TRUE(game.PlaySan("e4"));
  game.Tags().Set("White", "Ann");
  std::string error;
  // An empty board has no kings and is refused, leaving the moves and the rule set as they were.
  EXPECT_FALSE(game.NewGameFromFen("8/8/8/8/8/8/8/8 w - - 0 1", RuleSet::Standard, &error));
  EXPECT_EQ(game.Plies(), 1) << "a bad FEN changes nothing";
  EXPECT_EQ(game.Rules(), RuleSet::Own);
  // NewGame also clears the tags and starts from the start position under the rules given.
  game.NewGame(RuleSet::Standard);
  EXPECT_EQ(game.Plies(), 0);
  EXPECT_EQ(game.Rules(), RuleSet::Standard);
  EXPECT_EQ(game.Fen(), kStartFen);
  EXPECT_FALSE(game.Tags().Has("White"));
  EXPECT_EQ(game.ReasonText(), "Game in progress");
}

}  // namespace
}  // namespace zv
