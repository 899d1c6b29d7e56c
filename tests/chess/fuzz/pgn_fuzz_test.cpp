// Random PGN texts fed to the reader in a build with AddressSanitizer and
// UndefinedBehaviorSanitizer: pieces of real games mutated byte by byte and
// token by token, token soup, random bytes. Whatever the text, the reader
// ends, never reads or writes out of bounds, counts the games as the list of
// games does, and every game it returns is written out and read back move
// for move. FEN lines and SAN texts get the same treatment.
// ZORVANE_FUZZ_SEED repeats a run, ZORVANE_FUZZ_RUNS sets its length.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

#include "chess/fen.h"
#include "chess/pgn.h"

namespace zv {
namespace {

// std::atoi turns text that is not a number into 0, so such a ZORVANE_FUZZ_RUNS gives zero runs
// and the count expectations at the end fail.
int EnvironmentNumber(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text ? std::atoi(text) : fallback;
}

// A file that cannot be opened yields an empty string, which Seeds then leaves out.
std::string FileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Texts that real files hold, as the seeds of the mutations.
std::vector<std::string> Seeds() {
  // The seeds hold escaped quotes in a tag, a FEN setup, nested variations, comments, NAGs,
  // castling written with zeros, an "e.p." mark and two games in one text.
  std::vector<std::string> seeds = {
      "[Event \"x \\\"y\\\" \\\\\"]\n[SetUp \"1\"]\n[FEN \"r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1\"]\n"
      "\n1. Nxg6 {c} Bxb4+ (1... Rb8 $2 (1... Ra7)) 2. d4 ; rest\nO-O 3. axb8=N Nxb8 4. O-O-O?? *\n",
      "% escape\n[White \"A\"]\n1. e4 d5 2. exd5 c5 3. dxc6 e.p. Nf6 4. cxb7 Bd7 5. bxa8=Q Qc8 6. Qxb8 0-0 1/2-1/2\n",
      "1.d4 d5 2.c4 e6 3.Nc3 Nf6 4.Bg5 Be7 5.e3 O-O 6.Nf3 Nbd7 7.Rc1 c6 8.Bd3 dxc4 9.Bxc4 Nd5 *",
      "1. f3 e5 2. g4 Qh4# 0-1\n\n1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 1-0",
  };
  // Every seed must be non-empty, because Mutated takes a start modulo the seed's size; the games
  // file is added only when it was read.
  const std::string famous = FileText(std::string(ZV_SOURCE_DIR) + "/data/games/famous.pgn");
  if (!famous.empty()) seeds.push_back(famous);
  return seeds;
}

// PGN syntax pieces, results, castling and promotion forms, an oversized move number, multibyte
// byte sequences and, as the last entry, a NUL byte.
const char* const kTokens[] = {
    "{",   "}",    "(",    ")",     "[",      "]",     "\"",   "\\",     "$",     "$12",  ";",    "%",
    "\n",  "\r\n", " ",    "1.",    "12...",  "O-O",   "0-0-0", "e8=Q",  "exd6",  "e.p.", "Nbd7", "Qh4#",
    "+",   "#",    "!?",   "1-0",   "0-1",    "1/2-1/2", "*",   "[FEN \"", "[SetUp \"1\"]", "\xC2\xBD-\xC2\xBD",
    "Kxe8", "a1=N", "--",  "99999999999.", "[Result \"1-0\"]", "\xEF\xBB\xBF", "\0"};

std::string RandomBytes(std::mt19937& random, int count) {
  std::string bytes;
  for (int i = 0; i < count; ++i) bytes += static_cast<char>(random() % 256);
  return bytes;
}

std::string Token(std::mt19937& random) {
  const size_t n = sizeof kTokens / sizeof kTokens[0];
  const size_t i = random() % n;
  // As a C string "\0" is empty, so the last index builds a one-character string that really holds
  // the NUL byte.
  return i == n - 1 ? std::string(1, '\0') : std::string(kTokens[i]);
}

std::string Mutated(std::mt19937& random, const std::string& seed) {
  // A window of the seed keeps the inputs short.
  const size_t start = random() % 3 == 0 ? 0 : random() % seed.size();
  // substr cuts the length at the seed's end, so a window is up to 739 bytes, and shorter near the
  // end.
  std::string text = seed.substr(start, 40 + random() % 700);
  // Between zero and seven edits are applied to the window.
  for (int i = random() % 8; i > 0; --i) {
    // at may equal the size so an insertion can go at the very end; overwriting and copying
    // therefore check at < size first.
    const size_t at = text.empty() ? 0 : random() % (text.size() + 1);
    switch (random() % 5) {
      case 0:
        if (at < text.size()) text[at] = static_cast<char>(random() % 256);
        break;
      case 1:
        text.insert(at, Token(random));
        break;
      case 2:
        // erase stops at the text's end, and at == size erases nothing.
        text.erase(at, random() % 20);
        break;
      case 3:
        // Up to 39 bytes starting at at are copied to a second random place, duplicating a move, a
        // tag or half a comment.
        if (at < text.size()) text.insert(random() % (text.size() + 1), text.substr(at, random() % 40));
        break;
      default:
        text.insert(at, RandomBytes(random, 1 + random() % 4));
        break;
    }
  }
  return text;
}

std::string RandomText(std::mt19937& random, const std::vector<std::string>& seeds) {
  // Token soup and raw bytes each come one time in eight; the other six in eight mutate a seed.
  switch (random() % 8) {
    case 0: {
      std::string soup;
      // Tokens are joined with or without a blank, so pieces such as "1." and "O-O" also run
      // together.
      for (int i = random() % 40; i > 0; --i) soup += Token(random) + (random() % 2 ? " " : "");
      return soup;
    }
    case 1:
      return RandomBytes(random, random() % 300);
    default:
      return Mutated(random, seeds[random() % seeds.size()]);
  }
}

TEST(PgnFuzz, EveryTextIsReadSafely) {
  const int seed = EnvironmentNumber("ZORVANE_FUZZ_SEED", 20261213);
  const int runs = EnvironmentNumber("ZORVANE_FUZZ_RUNS", 3000);
  std::mt19937 random(seed);
  const std::vector<std::string> seeds = Seeds();
  int games = 0, errors = 0, moves = 0;
  for (int run = 0; run < runs; ++run) {
    const std::string text = RandomText(random, seeds);
    // Every third run reads under the own rules, the others under the standard rules.
    const RuleSet rules = run % 3 == 0 ? RuleSet::Own : RuleSet::Standard;
    const PgnImport import = ReadPgn(text, "fuzz.pgn", rules);
    // Every game that ListPgnGames finds must come out of ReadPgn either as a game or as an error,
    // none dropped or split in two.
    ASSERT_EQ(import.games.size() + import.errors.size(), ListPgnGames(text).size()) << "run " << run;
    games += static_cast<int>(import.games.size());
    errors += static_cast<int>(import.errors.size());
    for (const PgnError& error : import.errors) ASSERT_FALSE(error.Message().empty());
    for (const PgnGame& game : import.games) {
      moves += game.record.Plies();
      // The record written by WritePgn must read back as exactly one game with the same number of
      // plies and the same FEN.
      const PgnImport back = ReadPgn(WritePgn(game.record), "back.pgn", rules);
      ASSERT_EQ(back.games.size(), 1u) << "run " << run << "\n" << WritePgn(game.record);
      ASSERT_EQ(back.games[0].record.Plies(), game.record.Plies()) << "run " << run;
      ASSERT_EQ(back.games[0].record.Fen(), game.record.Fen()) << "run " << run;
    }
  }
  // The mutations must leave plenty of readable games and broken ones.
  EXPECT_GT(games, runs / 4);
  // With the default 3000 runs this asks for more than 750 games, more than 150 errors and more
  // than 3000 plies in all.
  EXPECT_GT(errors, runs / 20);
  EXPECT_GT(moves, runs);
}

TEST(PgnFuzz, FenAndSanTextsAreReadSafely) {
  const int seed = EnvironmentNumber("ZORVANE_FUZZ_SEED", 20261213);
  const int runs = EnvironmentNumber("ZORVANE_FUZZ_RUNS", 3000);
  // seed + 1 gives this test a different random stream from the PGN test under the same seed.
  std::mt19937 random(seed + 1);
  const std::string fens[] = {kStartFen, "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
                              "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 2"};
  int valid = 0;
  for (int run = 0; run < runs; ++run) {
    // The four starting lines are drawn from with random() % 4, so adding one to fens needs that
    // modulo changed too.
    std::string text = fens[random() % 4];
    for (int i = random() % 4; i > 0; --i) {
      const size_t at = random() % (text.size() + 1);
      // The 32 replacement characters are all ones a FEN uses, so many mutated lines stay readable
      // and reach the move checks.
      if (random() % 2 && at < text.size()) text[at] = "pnbrqkPNBRQK12345678/ -wbKQkqe0x"[random() % 32];
      else text.insert(at, RandomBytes(random, 1));
    }
    const std::optional<Position> position = ReadFen(text);
    if (!position) continue;
    ++valid;
    // A line the reader accepted must be written back in a form it accepts again.
    ASSERT_TRUE(ReadFen(ToFen(*position))) << text;
    MoveList list;
    position->LegalMoves(RuleSet::Standard, list);
    for (int i = 0; i < 6; ++i) {
      // A random move is drawn only while i < list.count, so a position without legal moves never
      // takes a modulo by zero and tries empty SAN texts instead.
      std::string san = i < list.count ? SanOf(*position, list.moves[random() % list.count], RuleSet::Standard) : "";
      // Half of the SAN texts get one byte replaced by any byte value.
      if (random() % 2 && !san.empty()) san[random() % san.size()] = static_cast<char>(random() % 256);
      // ReadSan may refuse the text, but any move it returns must be legal in that position.
      if (const std::optional<Move> move = ReadSan(*position, san, RuleSet::Standard)) {
        ASSERT_TRUE(position->IsLegal(*move, RuleSet::Standard)) << text << " " << san;
      }
    }
  }
  // With 3000 runs more than 300 mutated lines must be accepted.
  EXPECT_GT(valid, runs / 10);
}

}  // namespace
}  // namespace zv
