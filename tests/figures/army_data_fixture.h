#pragma once
// A small army data file for the loader, expansion and player tests: a sound,
// stand, start lines in three variants, a turn, a hit, a walk in two variants,
// a victim's and a castling step, and keyframe sequences of a few numbers.
#include "figures/army_data.h"
#include "tests/figures/army_fixture.h"

namespace zv {

// Keyframes carry a few numbers only: the tables do not care how many.
inline constexpr const char* kFixture =
    "$S[2]=\"step.wav\"\r\n"
    "$P[stand]=rest\n"
    "$P[start]#1=a, $V0.5 ,b\n"
    "$P[start]#3=c\n"
    "$P[start]#2=a\n"
    "$P[rotate1](7)#1=turn\n"
    "$P[hit1]Q#1=$S2,strike\n"
    "$p[WALK](1)#1#3=\"$a0\",walk2\n"
    "$H[gothit1] K#1=ouch\n"
    "$K[roch](1)#1=castle\n"
    "\n"
    "rest,0.5,1\n"
    "a,1,2\n"
    "0,3,4\n"
    "b,5\n"
    "turn,6,,7,\n"
    "0,8\n"
    "0,9\n"
    "c,10\n"
    "strike, 11\n"
    "walk2,12\n"
    "0,-.5e1";

class ArmyDataTest : public GameFolderTest {
protected:
  void SetUp() override {
    GameFolderTest::SetUp();
    WriteWav("step.wav");
    WriteFile("test-army.dat", kFixture);
    army.Load("test-army", 0);
  }
  ArmyData army;
};

}  // namespace zv
