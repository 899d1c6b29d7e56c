/*
 * Tests the army data loader and step expansion. Load or ReadStepLine fills StepTable with tagged
 * variant lists, Sounds with one slot per "$S" index, and PoseStore with the keyframe numbers of
 * each sequence. SelectVariant, SequenceFrames, KeyframeStart and ExpandSteps then read that
 * state. Most tests use the fixture's loaded army; the rest write their own files with WriteFile.
 * The later tests check that errors and warnings name the file and line, and that warnings are
 * capped.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <filesystem>

#include "figures/army_data.h"
#include "figures/script_expansion.h"
#include "tests/figures/army_data_fixture.h"

namespace zv {
namespace {

TEST_F(ArmyDataTest, LoadsStepsSequencesAndSounds) {
  EXPECT_EQ(army.VariantCount, 3);
  const PieceSteps& pawn = army.StepTable[0];
  EXPECT_EQ(pawn.Stand, "rest");
  // Stored entries keep their "[n]" variant tag in front of the script; SelectVariant strips it,
  // as the cases in the next test show.
  EXPECT_EQ(pawn.Lists[kStepStart][0],
            (std::vector<std::string>{"[0]a,$V0.5,b", "[2]c", "[1]a"}));
  EXPECT_EQ(pawn.Lists[kStepRotate1][7], (std::vector<std::string>{"[0]turn"}));
  EXPECT_EQ(pawn.Lists[kStepHit1][4], (std::vector<std::string>{"[0]$S2,strike"}));
  // One entry may carry several tags: this one serves variants 0 and 2.
  EXPECT_EQ(pawn.Lists[kStepWalk][1], (std::vector<std::string>{"[0][2]$a0,walk2"}));
  EXPECT_EQ(army.StepTable[1].Lists[kStepGotHit1][5], (std::vector<std::string>{"[0]ouch"}));
  EXPECT_EQ(army.StepTable[5].Lists[kStepRochade][1], (std::vector<std::string>{"[0]castle"}));

  ASSERT_EQ(army.Sounds.size(), 3u);
  // Sounds has one slot per index up to the highest "$S" slot, so slot 1, never given a file here,
  // stays empty rather than missing.
  EXPECT_FALSE(army.Sounds[1]);
  ASSERT_TRUE(army.Sounds[2]);
  EXPECT_EQ(army.Sounds[2]->Name(), "step.wav");

  struct {
    const char* name;
    int frames;
  } const sequences[] = {{"rest", 1}, {"a", 2}, {"b", 1}, {"turn", 3},
                         {"c", 1},    {"strike", 1}, {"walk2", 2}, {"A", 0}, {"nope", 0}};
  // Lookup is by exact name: "A" does not find "a", and an unknown name counts zero frames rather
  // than failing.
  for (const auto& s : sequences) EXPECT_EQ(army.SequenceFrames(s.name), s.frames) << s.name;

  // Each keyframe is its count followed by its numbers.
  const int32_t second = army.KeyframeStart("a", 1);
  ASSERT_GE(second, 0);
  // Keyframe 1 of "a" holds two numbers, so its count 2 is followed by 3 and 4 in PoseStore.
  EXPECT_EQ(army.PoseStore[second], 2);
  EXPECT_EQ(army.PoseStore[second + 1], 3);
  EXPECT_EQ(army.PoseStore[second + 2], 4);
  const int32_t turn = army.KeyframeStart("turn", 0);
  EXPECT_EQ(army.PoseStore[turn], 2) << "empty fields and a trailing comma add no number";
  EXPECT_EQ(army.PoseStore[turn + 2], 7);
  EXPECT_EQ(army.PoseStore[army.KeyframeStart("turn", 2) + 1], 9);
  EXPECT_EQ(army.PoseStore[army.KeyframeStart("walk2", 1) + 1], -5);
  // A frame index at or past the sequence's frame count gives -1, as an unknown name does.
  EXPECT_EQ(army.KeyframeStart("turn", 3), -1);
  EXPECT_EQ(army.KeyframeStart("nope", 0), -1);
}

TEST_F(ArmyDataTest, SelectsVariantByNumber) {
  const auto& start = army.StepTable[0].Lists[kStepStart][0];
  const auto& walk = army.StepTable[0].Lists[kStepWalk][1];
  struct {
    const std::vector<std::string>* list;
    int number;
    const char* content;
  } const cases[] = {
      {&start, 0, "a,$V0.5,b"}, {&start, 1, "a"},        {&start, 2, "c"},
      {&start, 5, "c"},         {&start, 31999, "a"},    {&walk, 0, "$a0,walk2"},
      {&walk, 2, "$a0,walk2"},  {&walk, 4, "$a0,walk2"},  // no "[1]": falls back to variant 0
  };
  // The number is taken modulo VariantCount: 31999 % 3 = 1 picks "[1]a" and 5 % 3 = 2 picks
  // "[2]c"; walk has no "[1]", so 4 % 3 = 1 falls back to its "[0]" entry.
  for (const auto& c : cases) EXPECT_EQ(army.SelectVariant(*c.list, c.number), c.content) << c.number;

  ArmyData two;
  two.ReadStepLine("P[end]#1=first");
  two.ReadStepLine("P[end]#2=second");
  // A "#n" tag stores variant n - 1, so "#1" and "#2" give two variants, and 5 % 2 = 1 picks
  // "second".
  EXPECT_EQ(two.VariantCount, 2);
  EXPECT_EQ(two.SelectVariant(two.StepTable[0].Lists[kStepEnd][0], 5), "second");
  ArmyData none;
  none.ReadStepLine("P[end]#2=only");
  // The only entry is variant 1, and neither the selected variant 0 nor the fallback exists, so
  // the result is an empty script.
  EXPECT_EQ(none.SelectVariant(none.StepTable[0].Lists[kStepEnd][0], 0), "")
      << "no variant and no variant 0: nothing";
}

TEST_F(ArmyDataTest, FileWithoutVariantTagsHasOneVariant) {
  WriteFile("plain.dat", "$P[start]=first\n$P[start]=second\nfirst,1\n");
  ArmyData plain;
  plain.Load("plain", 0);
  // Untagged lines leave VariantCount at 0, and the earlier of the two "start" lines is chosen for
  // every number.
  EXPECT_EQ(plain.VariantCount, 0);
  const auto& list = plain.StepTable[0].Lists[kStepStart][0];
  for (int number : {0, 1, 7, 31999}) EXPECT_EQ(plain.SelectVariant(list, number), "first");
  EXPECT_EQ(ExpandSteps(plain, 0, "start", 0, 12345).Script, "first");
}

TEST_F(ArmyDataTest, ExpandsStepsAndCountsEarlierFrames) {
  const std::string move = "start,rotate1(7),walk(1),rotate2(7),end";
  struct {
    const char* commands;
    int subState, number;
    const char* script;
    int earlier;
  } const cases[] = {
      {"start,rotate1(7),walk(1),rotate2(7),end", 0, 0, "a,$V0.5,b", 0},
      {"start,rotate1(7),walk(1),rotate2(7),end", 1, 0, "a,$V0.5,b,turn", 3},
      {"start,rotate1(7),walk(1),rotate2(7),end", 2, 3, "a,$V0.5,b,turn,$a0,walk2", 6},
      {"start,rotate1(7),walk(1),rotate2(7),end", 4, 2, "c,turn,$a0,walk2,,", 6},
      {"START,Hit1(4)", 1, 0, "a,$V0.5,b,$S2,strike", 3},
      {"stand", 0, 0, "rest", 0},
  };
  for (const auto& c : cases) {
    // The script joins the scripts of every step up to and including subState; EarlierFrames
    // counts only the frames of sequences in steps before it. With number 2 and subState 4, start
    // gives "c" (1 frame), rotate1 gives "turn" (3) and walk gives "walk2" (2), so 6. Sound and
    // speed codes such as "$S2" or "$V0.5" add no frames, and keywords match regardless of case.
    const StepExpansion e = ExpandSteps(army, 0, c.commands, c.subState, c.number);
    EXPECT_EQ(e.Script, c.script) << c.commands << " @" << c.subState;
    EXPECT_EQ(e.EarlierFrames, c.earlier) << c.commands << " @" << c.subState;
  }
}

TEST_F(ArmyDataTest, StepWithoutListNamesArmyPieceAndStep) {
  struct {
    int piece;
    const char* commands;
    int subState;
    const char* named;
  } const cases[] = {
      {0, "start,rotate1(8)", 1, "rotate1(8)"},
      {2, "walkdiag(7)", 0, "walkdiag(7)"},
      {1, "hit1(5)", 0, "hit1(5)"},
      {3, "start,jump(1)", 1, "jump(1)"},
      {0, "start", 1, "step \"\""},
      {5, "rochade(-1)", 0, "rochade(-1)"},
  };
  for (const auto& c : cases) {
    try {
      // A step whose list is missing for this piece must throw, and so must a subState past the
      // last command, which is named as the empty step "".
      ExpandSteps(army, c.piece, c.commands, c.subState, 0);
      ADD_FAILURE() << c.commands << " expanded";
    } catch (const ArmyDataError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find("test-army"), std::string::npos) << message;
      // The piece index picks its letter from "PHBRQK", so piece 5 must be named "piece K".
      EXPECT_NE(message.find(std::string("piece ") + "PHBRQK"[c.piece]), std::string::npos) << message;
      EXPECT_NE(message.find(c.named), std::string::npos) << message;
    }
  }
}

TEST_F(ArmyDataTest, UnreadableLinesNameFileAndLine) {
  std::string thousandAndOne = "seq";
  // The sequence name followed by 1001 numbers is one more than the 1000 a line may hold.
  for (int i = 0; i < 1001; ++i) thousandAndOne += ",1";
  struct {
    std::string line;
    const char* why;
  } const cases[] = {
      // Values no figure comes near: a vector built of them could not be
      // normalised, so they are refused where they are read.
      {"seq,1,3e38", "\"3e38\" is out of range"},
      {"seq,1,-inf", "\"-inf\" is out of range"},
      {"$P[start]#1=$V1e308,x", "\"$V1e308\" has a number out of range"},
      {"$P[rotate1](1)#1=$A-2e6,x", "\"$A-2e6\" has a number out of range"},
      {"$P[start]#1=x,$R1e7", "\"$R1e7\" has a number out of range"},
      {"$P[start]#1=$F1e10,x", "\"$F1e10\" has a number out of range (finite, at most 1000000000"},
      {thousandAndOne, "more than 1000 numbers"},
      {"seq," + std::string(17000, '1'), "the line has 17004 characters, more than 16384"},
      {"no comma here", "keyframe line"},
      {"seq,1,zz,3", "\"zz\" is not a number"},
      {"seq,1,nan", "\"nan\" is not a number"},
      {"seq,1,2 3", "\"2 3\" is not a number"},
      {"$P[rotate1](1e20)#1=x", "out of range"},
      {"$P[start]#1e20=x", "variant tag"},
      {"$P[rotate1](8)#1=x", "out of range"},
      {"$P[walkdiag](7)#1=x", "out of range"},
      {"$P[hit1]K#1=x", "out of range"},
      {"$P[gothit2]X#1=x", "out of range"},
      {"$P[start]#x=y", "variant tag"},
      {"$P[start]#1 y", "'='"},
      {"$P start", "$<piece>[<keyword>]"},
      {"$S[-1]=x.wav", "sound slot"},
  };
  for (const auto& c : cases) {
    WriteFile("bad.dat", "ok,1\n0,2\n" + c.line + "\nlater,3\n");
    ArmyData bad;
    try {
      bad.Load("bad", 0);
      ADD_FAILURE() << c.line.substr(0, 80) << " loaded";
    } catch (const ArmyDataError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find("bad.dat, line 3: "), std::string::npos) << message;
      EXPECT_NE(message.find(c.why), std::string::npos) << message;
      // Lines of up to 17004 characters must not be copied into the message in full.
      EXPECT_LT(message.size(), 200u) << "the line is echoed whole";
    }
    EXPECT_EQ(bad.SequenceFrames("ok"), 2) << "what was read before stays";
    EXPECT_EQ(bad.SequenceFrames("later"), 0);
  }

  WriteFile("first.dat", "0,1\n");
  ArmyData first;
  EXPECT_THROW(first.Load("first", 0), ArmyDataError) << "continuation without a sequence";
  WriteFile("short.dat", "ok,1,2,3\nshort,1,2\n");
  try {
    ArmyData shortPose;
    // The second argument raises the minimum count of numbers a keyframe needs, so "short" with
    // two numbers is refused at its own line.
    shortPose.Load("short", 3);
    ADD_FAILURE() << "short keyframe loaded";
  } catch (const ArmyDataError& e) {
    EXPECT_NE(std::string(e.what()).find("short.dat, line 2"), std::string::npos) << e.what();
  }
}

TEST_F(ArmyDataTest, MissingFileIsAnErrorAndCreatesNothing) {
  ArmyData missing;
  try {
    missing.Load("human-nobody", 0);
    ADD_FAILURE() << "a missing file loaded";
  } catch (const ArmyDataError& e) {
    EXPECT_NE(std::string(e.what()).find("human-nobody.dat"), std::string::npos) << e.what();
  }
  // A failed load must not leave behind an empty file of the requested name.
  EXPECT_FALSE(std::filesystem::exists("human-nobody.dat"));
}

// What the loader leaves out without stopping is told in a warning naming
// the file and line (the game logs them): a sound that cannot be loaded
// leaves its slot silent, an unknown step keyword or piece letter leaves
// its line out, and a file without keyframes can draw no figure.
TEST_F(ArmyDataTest, LeftOutDataIsNamedWithFileAndLine) {
  const struct {
    const char* text;
    const char* warning;
  } cases[] = {
      {"$S[1]=gone.wav\nseq,1\n", "quiet.dat, line 1: "},  // the rest names gone.wav
      {"seq,1\n$P[jump](1)#1=seq\n", "quiet.dat, line 2: unknown step keyword \"jump\"; line ignored"},
      {"seq,1\n\n$X[start]#1=seq\n",
       "quiet.dat, line 3: \"$X\" is no piece letter (P, H, B, R, Q, K) nor S; line ignored"},
      {"", "quiet.dat: no keyframe lines in 0 lines: the army's figures cannot be drawn (is the file "
           "empty or cut short?)"},
      {"$P[stand]#1=seq\r\n\r\n", "quiet.dat: no keyframe lines in 2 lines"},
  };
  for (const auto& c : cases) {
    WriteFile("quiet.dat", c.text);
    ArmyData quiet;
    quiet.Load("quiet", 0);
    const auto& all = quiet.LoadWarnings;
    EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](const std::string& w) {
      // rfind at position 0 is a prefix test, so each case only fixes how its warning begins.
      return w.rfind(c.warning, 0) == 0;
    })) << c.text << "\n" << (all.empty() ? "(no warning)" : all.back());
  }
  WriteFile("quiet.dat", "$S[1]=gone.wav\nseq,1\n");
  ArmyData quiet;
  quiet.Load("quiet", 0);
  ASSERT_EQ(quiet.Sounds.size(), 2u);
  EXPECT_FALSE(quiet.Sounds[1]);
  ASSERT_EQ(quiet.LoadWarnings.size(), 1u);
  EXPECT_NE(quiet.LoadWarnings[0].find("gone.wav"), std::string::npos);
  EXPECT_EQ(quiet.SequenceFrames("seq"), 1);

  // A file of garbage lines gives a bounded list, not one warning a line.
  std::string garbage = "seq,1\n";
  for (int i = 0; i < 500; ++i) garbage += "$?\n";
  WriteFile("garbage.dat", garbage);
  ArmyData many;
  many.Load("garbage", 0);
  // Only the first 20 warnings are kept, plus one summary line: 500 bad lines minus 20 leaves 480.
  ASSERT_EQ(many.LoadWarnings.size(), 21u);
  EXPECT_EQ(many.LoadWarnings.back(), "garbage.dat: 480 more warnings");
}

// A step that plays a sequence no keyframe line defines still loads (the
// name counts no frames), but each missing name is told once with the file
// and the first line that plays it: a file cut short between two keyframe
// lines shows here instead of as a figure that stands still.
TEST_F(ArmyDataTest, UndefinedSequencesAreNamedWithTheirLines) {
  std::string text = "$P[stand]#1=rest\n$P[start]#1=$V0.5,rest,lost,$S1,gone\n";
  for (int i = 0; i < 7; ++i) text += "$P[end]#1=lost,never" + std::to_string(i) + "\n";
  WriteFile("cut.dat", text + "rest,1\n");
  ArmyData cut;
  cut.Load("cut", 0);
  EXPECT_EQ(cut.SequenceFrames("lost"), 0);
  ASSERT_EQ(cut.LoadWarnings.size(), 6u);
  EXPECT_EQ(cut.LoadWarnings[0],
            "cut.dat, line 2: sequence \"lost\" is not defined (no keyframes; is the file cut "
            "short?)");
  EXPECT_NE(cut.LoadWarnings[1].find("line 2: sequence \"gone\""), std::string::npos);
  EXPECT_NE(cut.LoadWarnings[4].find("line 5: sequence \"never2\""), std::string::npos);
  // Up to five undefined names are told one by one (lost, gone, never0, never1, never2); the other
  // four of nine are summed up in one line.
  EXPECT_EQ(cut.LoadWarnings[5], "cut.dat: 4 more sequences not defined");
}

}  // namespace
}  // namespace zv
