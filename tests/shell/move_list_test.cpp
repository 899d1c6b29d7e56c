// The move list's lines: numbered pairs, the line of the last move lit, and
// the last lines when the game is longer than the panel.

#include <gtest/gtest.h>

#include "shell/move_list_panel.h"

namespace {

// Collects each line's text and, through lit, the index of the line marked Last; lit is left as it
// was when no line is marked, so callers set it to -1 first.
std::vector<std::string> Texts(const std::vector<MoveListLine>& lines, int* lit = nullptr) {
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    texts.push_back(lines[i].Text);
    if (lines[i].Last && lit) *lit = static_cast<int>(i);
  }
  return texts;
}

TEST(MoveList, NumberedPairsWithTheLastMoveLit) {
  struct Case {
    std::vector<const char*> sans;
    int rows;
    std::vector<std::string> lines;
    int lit;  // -1: none
  };
  // With fewer rows than pairs only the last pairs are kept: six plies in two rows give moves 2
  // and 3, and the lit line is index 1 of what is shown, not of the whole game.
  const Case cases[] = {
      {{}, 5, {}, -1},
      {{"e4"}, 5, {"1. e4"}, 0},
      {{"e4", "e5"}, 5, {"1. e4     e5"}, 0},
      {{"e4", "e5", "Nf3"}, 5, {"1. e4     e5", "2. Nf3"}, 1},
      {{"e4", "e5", "Nf3", "Nc6", "Bb5", "a6"}, 2, {"2. Nf3    Nc6", "3. Bb5    a6"}, 1},
      {{"e4", "e5", "Nf3", "Nc6", "Bb5"}, 1, {"3. Bb5"}, 0},
  };
  for (const Case& c : cases) {
    zv::GameRecord game;
    for (const char* san : c.sans) ASSERT_TRUE(game.PlaySan(san)) << san;
    int lit = -1;
    // Each case starts from a new game record, so its plies never carry over from the case before.
    EXPECT_EQ(Texts(MoveListLines(game, c.rows), &lit), c.lines) << c.sans.size() << " plies";
    EXPECT_EQ(lit, c.lit) << c.sans.size() << " plies";
  }
}

TEST(MoveList, AGameFromAPositionWithBlackToMove) {
  zv::GameRecord game;
  // Black moves first at move 30, so the first line shows "..." where White's move would stand and
  // the next number is 31.
  ASSERT_TRUE(game.NewGameFromFen("4k3/8/8/8/8/8/4P3/4K3 b - - 0 30", zv::RuleSet::Standard));
  for (const char* san : {"Kd7", "e4", "Ke6"}) ASSERT_TRUE(game.PlaySan(san)) << san;
  EXPECT_EQ(Texts(MoveListLines(game, 10)), (std::vector<std::string>{"30. ...  Kd7", "31. e4    Ke6"}));
}

TEST(MoveList, LongNumbersKeepBothMovesApart) {
  zv::GameRecord game;
  ASSERT_TRUE(game.NewGameFromFen("4k3/8/8/8/8/8/4P3/4K3 w - - 0 120", zv::RuleSet::Standard));
  for (const char* san : {"e4", "Kd7"}) ASSERT_TRUE(game.PlaySan(san)) << san;
  // A three-digit move number narrows the gap before Black's move, yet the line must keep both
  // moves apart and still fit the panel's kColumns.
  const std::string line = MoveListLines(game, 3).front().Text;
  EXPECT_EQ(line, "120. e4   Kd7");
  EXPECT_LE(line.size(), static_cast<std::size_t>(MoveListPanel::kColumns));
}

}  // namespace
