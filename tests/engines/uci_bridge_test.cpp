// The bridge to an external UCI engine: positions and moves in UCI, its
// options, the program against a tiny fake engine (the protocol details and
// every way an engine can fail) and against the real Stockfish (a whole game
// against Ostrel, a hold during a long search, the engine's death).
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "chess/protocol.h"
#include "engines/board/board_text.h"
#include "engines/uci_bridge/uci_bridge.h"
#include "engines/uci_bridge/uci_position.h"
#include "platform/clock.h"
#include "tests/engines/game_side.h"

namespace zv::engines {
namespace {

using testing::GameSide;

EngineBoard BoardOf(const std::string& ranks, bool castling = false, int enPassantFile = 8) {
  EngineBoard board;
  board.LoadPosition(PositionFromRanks(ranks, castling, enPassantFile));
  return board;
}

std::vector<std::string> UciMoves(EngineBoard& board, int side, RuleSet rules) {
  std::vector<std::string> moves;
  for (int move : AllowedMoves(board, side, rules)) moves.push_back(UciMove(board, move));
  return moves;
}

bool Has(const std::vector<std::string>& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

TEST(UciPosition, FenGivesOnlyRightsAndSquaresThatExist) {
  struct Case {
    const char* ranks;
    bool castling;
    int enPassantFile, side;
    const char* fen;
  } cases[] = {
      {"rnbqkbnr pppppppp ........ ........ ........ ........ PPPPPPPP RNBQKBNR", true, 8, 1,
       "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"},
      // Rights whose rook (or king) has gone are not given.
      {"r...k... ........ ........ ........ ........ ........ ........ ....K..R", true, 8, -1,
       "r3k3/8/8/8/8/8/8/4K2R b Kq - 0 1"},
      // The en-passant square only where a pawn can take there.
      {"....k... ........ ........ ...pP... ........ ........ ........ ....K...", false, 3, 1,
       "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1"},
      {"....k... ........ ........ ...p..P. ........ ........ ........ ....K...", false, 3, 1,
       "4k3/8/8/3p2P1/8/8/8/4K3 w - - 0 1"},
      {"....k... ........ ........ ........ .Pp..... ........ ........ ....K...", false, 1, -1,
       "4k3/8/8/8/1Pp5/8/8/4K3 b - b3 0 1"},
  };
  for (const Case& c : cases) EXPECT_EQ(Fen(BoardOf(c.ranks, c.castling, c.enPassantFile), c.side), c.fen);
}

TEST(UciPosition, MovesAreWrittenAsUciExpectsThem) {
  EngineBoard board = BoardOf("....k... P....... ........ ........ ........ ........ .p...... R...K..R", true);
  EXPECT_EQ(UciMove(board, protocol::MoveNumber(0, 6, 0, 7)), "a7a8q");
  EXPECT_EQ(UciMove(board, protocol::MoveNumber(1, 1, 1, 0)), "b2b1q");
  EXPECT_EQ(UciMove(board, protocol::MoveNumber(4, 0, 6, 0)), "e1g1");
  EXPECT_EQ(UciMove(board, protocol::MoveNumber(7, 0, 7, 5)), "h1h6");
}

// The game's rules refuse queen-side castling while the b-file square is
// attacked; the standard rules allow it. Promotion is offered once (queen).
TEST(UciPosition, AllowedMovesFollowTheRuleSet) {
  const char* bAttacked = ".r..k... ......P. ........ ........ ........ ........ ........ R...K...";
  const char* cAttacked = "..r.k... ......P. ........ ........ ........ ........ ........ R...K...";
  EngineBoard board = BoardOf(bAttacked, true);
  const auto game = UciMoves(board, kWhite, RuleSet::Own);
  const auto standard = UciMoves(board, kWhite, RuleSet::Standard);
  EXPECT_FALSE(Has(game, "e1c1"));
  EXPECT_TRUE(Has(standard, "e1c1"));
  EXPECT_EQ(standard.size(), game.size() + 1);
  EXPECT_EQ(std::count(game.begin(), game.end(), "g7g8q"), 1);
  board = BoardOf(cAttacked, true);
  EXPECT_FALSE(Has(UciMoves(board, kWhite, RuleSet::Own), "e1c1"));
  EXPECT_FALSE(Has(UciMoves(board, kWhite, RuleSet::Standard), "e1c1"));
  board = BoardOf("k....... ........ ........ ........ ........ ........ ........ R...K...", true);
  EXPECT_TRUE(Has(UciMoves(board, kWhite, RuleSet::Own), "e1c1"));
}

TEST(UciPosition, PositionsAnEngineMustNotSee) {
  struct Case {
    const char* ranks;
    int side;
    bool fine;
  } cases[] = {
      {"rnbqkbnr pppppppp ........ ........ ........ ........ PPPPPPPP RNBQKBNR", 1, true},
      {"....k... ........ ........ ........ ........ ........ ........ ........", 1, false},  // no white king
      {"....k... ........ ........ ........ ........ ........ ........ K...K...", 1, false},  // two
      {"....k..P ........ ........ ........ ........ ........ ........ ....K...", -1, false},  // pawn on rank 8
      {"....k... ........ ........ ........ ........ ........ ........ ....K..r", -1, false},  // White in check, Black to move
      {"....k... ........ ........ ........ ........ ........ ........ ....K..r", 1, true},
      {"....k... QQQQQQQQ QQQQQQQQ QQ...... ........ ........ ........ ....K...", 1, false},  // 19 pieces
  };
  for (const Case& c : cases)
    EXPECT_EQ(UciPositionProblem(BoardOf(c.ranks), c.side).empty(), c.fine) << c.ranks;
}

TEST(UciBridgeOptions, DefaultsRoundTripAndLimits) {
  UciBridge bridge("/nonexistent.uci");
  bridge.ApplyOptions(bridge.DefaultOptions());
  EXPECT_EQ(bridge.OptionsText(), "searchdepth=1 strength=1 movetime=.5 rules=0");
  EXPECT_EQ(bridge.DepthLimit(), 0);
  EXPECT_NEAR(bridge.MoveSeconds(), 1, 1e-9);

  // Letter case and blanks do not matter; an entry not given stays.
  bridge.ApplyOptions("SearchDepth = .625  Strength=.25 movetime=0 RULES=1");
  EXPECT_EQ(bridge.DepthLimit(), 3);
  EXPECT_EQ(bridge.Strength(), .25);
  EXPECT_NEAR(bridge.MoveSeconds(), .1, 1e-9);
  EXPECT_EQ(bridge.Rules(), RuleSet::Standard);
  EXPECT_EQ(bridge.OptionsText(), "searchdepth=.625 strength=.25 movetime=0 rules=1");
  bridge.ApplyOptions("searchdepth=.125");
  EXPECT_EQ(bridge.DepthLimit(), 1);
  EXPECT_EQ(bridge.Strength(), .25);

  // The depth slider's far end has no limit; numbers out of range are held.
  bridge.ApplyOptions("searchdepth=.96 strength=7 movetime=1 rules=5");
  EXPECT_EQ(bridge.DepthLimit(), 0);
  EXPECT_EQ(bridge.Strength(), 1);
  EXPECT_NEAR(bridge.MoveSeconds(), 10, 1e-9);
  EXPECT_EQ(bridge.Rules(), RuleSet::Own);
  bridge.ApplyOptions("searchdepth=-3 movetime=nan");
  EXPECT_EQ(bridge.DepthLimit(), 1);
  EXPECT_NEAR(bridge.MoveSeconds(), 10, 1e-9);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A bridge under a name of its own ("fakeuci", a link to the built bridge)
// in a temporary game folder, its engine file naming the fake engine.
class FakeUciEngine : public ::testing::Test {
protected:
  // The engine file: the command, and five seconds for the engine's answers
  // unless told otherwise (a fake engine at the engines' lower priority can
  // be kept waiting that long on a busy machine).
  void Install(const std::string& command, int waitSeconds = 5) {
    engines_ = game_.Folder() + "/" + protocol::kEngineFolder;
    ASSERT_EQ(symlink(testing::EngineProgram("stockfish").c_str(), (engines_ + "/fakeuci").c_str()), 0);
    std::ofstream(engines_ + "/fakeuci.uci")
        << "# the fake engine\nname=Fake\ncommand=" << command << "\nwait=" << waitSeconds << "\n";
  }
  bool StartBridge(const std::string& mode, const std::vector<std::string>& arguments = {"1"},
                   int waitSeconds = 5) {
    Install(std::string(ZV_SOURCE_DIR) + "/tests/engines/fake_uci_engine.sh " + mode, waitSeconds);
    return game_.Start(engines_ + "/fakeuci", arguments) && game_.WaitForStart();
  }
  std::string Log() { return ReadFile(engines_ + "/test1.txt"); }
  std::string EngineInput() { return ReadFile(engines_ + "/fake_uci_input.txt"); }
  // The bridge ended like a dead engine program: "O", no answer, exit 1.
  void ExpectEndedBecause(const std::string& reason) {
    EXPECT_TRUE(GameSide::WaitUntil([&] { return game_.CommandByte(1) == 'O'; }, 5));
    EXPECT_NE(game_.AnswerByte(1), '2');
    EXPECT_TRUE(game_.Program().WaitFor(5));
    EXPECT_EQ(game_.Program().ExitStatus(), 1);
    EXPECT_NE(Log().find(reason), std::string::npos) << Log();
  }

  GameSide game_{1};
  std::string engines_;
};

const char* const kCastlePromote = ".r..k... ......P. ........ ........ ........ ........ ........ R...K...";

// The engine hears the position as FEN and may only choose among the moves
// the referee allows under the rule set in force; its strength follows the
// strength option.
TEST_F(FakeUciEngine, SearchesOnlyAmongAllowedMoves) {
  ASSERT_TRUE(StartBridge("plain", {"1", "movetime=0"}));
  const protocol::Position position = PositionFromRanks(kCastlePromote, true);
  ASSERT_TRUE(game_.Command(protocol::MoveCommandText(1, position)));
  EngineBoard board;
  board.LoadPosition(position);
  const std::vector<int> allowed = AllowedMoves(board, kWhite, RuleSet::Own);
  EXPECT_EQ(game_.AnswerMove(), allowed[0]);  // the fake takes the first one offered

  ASSERT_TRUE(game_.Command("Orules=1 strength=0\r\n"));
  EXPECT_EQ(game_.AnswerLine(), "searchdepth=1 strength=0 movetime=0 rules=1");
  ASSERT_TRUE(game_.Command(protocol::MoveCommandText(1, position)));
  ASSERT_TRUE(game_.Hold());
  game_.WriteCommand("X");
  game_.Release();
  EXPECT_TRUE(game_.Program().WaitFor(5));

  std::istringstream input(EngineInput());
  std::vector<std::string> lines;
  for (std::string line; std::getline(input, line);) lines.push_back(line);
  std::vector<std::string> gos;
  for (const std::string& line : lines)
    if (line.rfind("go ", 0) == 0) gos.push_back(line);
  ASSERT_EQ(gos.size(), 2u) << EngineInput();
  for (const std::string& go : gos) {
    EXPECT_EQ(go.rfind("go movetime 100 searchmoves ", 0), 0u) << go;
    EXPECT_NE(go.find(" g7g8q"), std::string::npos);
    EXPECT_EQ(go.find(" g7g8n"), std::string::npos);
  }
  EXPECT_EQ(gos[0].find("e1c1"), std::string::npos);  // b1 attacked: not by the game's rules
  EXPECT_NE(gos[1].find("e1c1"), std::string::npos);  // the standard rule allows it
  EXPECT_TRUE(Has(lines, "position fen 1r2k3/6P1/8/8/8/8/8/R3K3 w Q - 0 1"));
  EXPECT_TRUE(Has(lines, "setoption name Skill Level value 20"));
  EXPECT_TRUE(Has(lines, "setoption name Skill Level value 0"));
  EXPECT_TRUE(Has(lines, "quit"));
  EXPECT_EQ(game_.Program().ExitStatus(), 0);
}

TEST_F(FakeUciEngine, AMoveNotOfferedIsReplacedByAnAllowedOne) {
  ASSERT_TRUE(StartBridge("illegal", {"1", "movetime=0"}));
  ASSERT_TRUE(game_.Command(protocol::MoveCommandText(1, StartPosition())));
  EngineBoard board;
  board.LoadPosition(StartPosition());
  const std::vector<int> allowed = AllowedMoves(board, kWhite, RuleSet::Own);
  EXPECT_TRUE(std::find(allowed.begin(), allowed.end(), game_.AnswerMove()) != allowed.end());
  EXPECT_NE(Log().find("Fake answered \"h8h1\", which is not allowed here"), std::string::npos) << Log();
}

TEST_F(FakeUciEngine, AnEngineThatDiesEndsTheBridge) {
  ASSERT_TRUE(StartBridge("crash", {"1", "movetime=0"}));
  ASSERT_TRUE(game_.Hold());
  game_.WriteCommand(protocol::MoveCommandText(1, StartPosition()));
  game_.Release();
  ExpectEndedBecause("fake_uci_engine.sh has ended (exit status 3)");
}

TEST_F(FakeUciEngine, AnEngineWithoutUciokEndsTheBridge) {
  ASSERT_TRUE(StartBridge("nouciok", {"1"}, 1));
  ExpectEndedBecause("no \"uciok\" from");  // within the one second of its file
}

TEST_F(FakeUciEngine, AMissingEngineIsNamed) {
  Install("zorvane-no-such-engine");
  ASSERT_TRUE(game_.Start(engines_ + "/fakeuci", {"1"}));
  ExpectEndedBecause("Fake: the engine program \"zorvane-no-such-engine\" is not installed");
}

// While the engine takes its time to say "readyok", the bridge still
// answers holds at once, and the search goes on once it is ready.
TEST_F(FakeUciEngine, ASlowReadyokKeepsHoldsAnswered) {
  ASSERT_TRUE(StartBridge("slowready", {"1", "movetime=0"}, 5));
  ASSERT_TRUE(game_.Hold());
  game_.WriteCommand(protocol::MoveCommandText(1, StartPosition()));
  game_.Release();
  ASSERT_TRUE(GameSide::WaitUntil([&] { return game_.AnswerByte(1) == '1'; }));
  SleepSeconds(0.1);
  EXPECT_TRUE(game_.Hold());  // well before the readyok
  EXPECT_NE(game_.AnswerByte(1), '2');
  ASSERT_TRUE(game_.Command(protocol::MoveCommandText(1, StartPosition()), 10));
  EngineBoard board;
  board.LoadPosition(StartPosition());
  const auto [x, y, zx, zy] = protocol::DecodeMoveNumber(game_.AnswerMove());
  EXPECT_TRUE(board.MoveAllowed(x, y, zx, zy));
}

// --- The real Stockfish ------------------------------------------------

protocol::Position PositionOf(const EngineBoard& board) {
  protocol::Position position;
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 8; ++y) position.squares[x][y] = static_cast<int8_t>(board.Board(x, y));
  position.castling[0][0] = board.CastleRights(kWhite, kQueenSide);
  position.castling[0][1] = board.CastleRights(kWhite, kKingSide);
  position.castling[1][0] = board.CastleRights(kBlack, kQueenSide);
  position.castling[1][1] = board.CastleRights(kBlack, kKingSide);
  position.enPassantFile = board.EnPassantFile;
  return position;
}

// Ostrel (White) against Stockfish at full strength (Black), a tenth of a
// second a move, through the real files of one game folder: every move is
// one the referee allows, and Stockfish mates.
TEST(UciBridgeStockfish, WinsAWholeGameAgainstOstrel) {
  GameSide white(1);
  GameSide black(-1, white.Folder());
  white.WriteHeartbeat(static_cast<float>(SecondsSinceMidnight()));
  ASSERT_TRUE(white.Start("ostrel", {"1", "searchdepth=.375"}) && white.WaitForStart());
  ASSERT_TRUE(black.Start("stockfish", {"-1", "strength=1 movetime=0"}) && black.WaitForStart());

  EngineBoard referee;
  referee.LoadPosition(StartPosition());
  int side = kWhite;
  std::string result = "unfinished";
  for (int ply = 0; ply < 300; ++ply) {
    GameSide& mover = side == kWhite ? white : black;
    white.WriteHeartbeat(static_cast<float>(SecondsSinceMidnight()));
    ASSERT_TRUE(mover.Command(protocol::MoveCommandText(side, PositionOf(referee)), 30)) << "ply " << ply;
    const auto [x, y, zx, zy] = protocol::DecodeMoveNumber(mover.AnswerMove());
    referee.SearchSide = side;
    ASSERT_TRUE(referee.MoveAllowed(x, y, zx, zy)) << "ply " << ply << ": " << mover.AnswerMove();
    referee.MakeMove(x, y, zx, zy);
    side = -side;
    if (!referee.HasLegalMove(side)) {
      result = InCheck(referee.Board, side) ? (side == kWhite ? "Black mates" : "White mates") : "stalemate";
      break;
    }
    if (referee.OccupiedSquares() == 2) {
      result = "bare kings";
      break;
    }
  }
  EXPECT_EQ(result, "Black mates") << Fen(referee, side);
  for (GameSide* player : {&white, &black}) {
    ASSERT_TRUE(player->Hold());
    player->WriteCommand("X");
    player->Release();
    EXPECT_TRUE(player->Program().WaitFor(5));
    EXPECT_EQ(player->Program().ExitStatus(), 0);
  }
}

// A hold stops a search of ten seconds at once with an allowed move; the
// strength option reaches the engine; an engine killed while the bridge is
// idle is noticed and ends the bridge.
TEST(UciBridgeStockfish, StopsOnAHoldAndEndsWithItsEngine) {
  GameSide game(1);
  game.WriteHeartbeat(static_cast<float>(SecondsSinceMidnight()));
  ASSERT_TRUE(game.Start("stockfish", {"1", "strength=0 movetime=0"}) && game.WaitForStart());
  // A short search first: the engine is started and ready after it.
  ASSERT_TRUE(game.Command(protocol::MoveCommandText(1, StartPosition()), 30));
  ASSERT_TRUE(game.Command("Omovetime=1\r\n"));
  ASSERT_TRUE(game.Hold());
  game.WriteCommand(protocol::MoveCommandText(1, StartPosition()));
  game.Release();
  ASSERT_TRUE(GameSide::WaitUntil([&] { return game.AnswerByte(1) == '1'; }));
  SleepSeconds(0.5);
  ASSERT_EQ(game.AnswerByte(1), '1');
  const double start = MonotonicSeconds();
  ASSERT_TRUE(game.Hold());
  EXPECT_LT(MonotonicSeconds() - start, 2.0);  // of a ten-second search
  EngineBoard board;
  board.LoadPosition(StartPosition());
  const auto [x, y, zx, zy] = protocol::DecodeMoveNumber(game.AnswerMove());
  EXPECT_TRUE(board.MoveAllowed(x, y, zx, zy)) << game.AnswerMove();
  const std::string log = ReadFile(game.Folder() + "/engines/test1.txt");
  EXPECT_NE(log.find("setoption name UCI_LimitStrength value true"), std::string::npos) << log;
  EXPECT_NE(log.find("setoption name UCI_Elo value 1350"), std::string::npos) << log;

  const std::vector<int> children = testing::ChildrenOf(game.Program().Id());
  ASSERT_EQ(children.size(), 1u);
  kill(children[0], SIGKILL);
  EXPECT_TRUE(GameSide::WaitUntil([&] { return game.CommandByte(1) == 'O'; }, 1));
  EXPECT_TRUE(game.Program().WaitFor(2));
  EXPECT_EQ(game.Program().ExitStatus(), 1);
  EXPECT_NE(ReadFile(game.Folder() + "/engines/test1.txt").find("stockfish has ended (killed by signal 9)"),
            std::string::npos);
}

}  // namespace
}  // namespace zv::engines
