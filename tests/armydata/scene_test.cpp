// Whole scenes as the game plays them: the game's animation records pair
// attacker and victim (or king and rook), the army objects draw every frame
// from the real data files, and at the end each mover's feet stand on its
// target square; a victim falls within its own square.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "figures/animation_records.h"
#include "figures/army_factory.h"
#include "figures/move_script.h"

namespace armytest {
namespace {

std::unique_ptr<zv::ArmyObject> LoadArmyObject(const std::string& own, const std::string& opposing) {
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(ZV_GAME_DIR);
  std::unique_ptr<zv::ArmyObject> army = zv::MakeArmy(own);
  army->GameType(zv::DataSetName(own, opposing));
  std::filesystem::current_path(previous);
  return army;
}

struct Actor {
  int x, y;           // square the figure is drawn on
  int figur;          // 1..6
  bool white;
  zv::ArmyObject* army;
  int16_t mode;
  std::string script;
  int partnerX = 0, partnerY = 0;
};

struct Spot {
  float x = 0, z = 0;
  int count = 0;  // vertices of the figure's feet (below 0.12)
  int all = 0;    // vertices of the whole figure
};

// How far the figure reaches beyond square (x, y), 0 when it stays on it.
float BeyondSquare(const DrawFieldCollection& figure, int x, int y) {
  float beyond = 0;
  for (const TexturedItem& item : figure.TexturedItems())
    for (const auto* vertices : {&item.Strip, &item.List})
      for (const TexturedVertex& v : *vertices)
        beyond = std::max({beyond, x - v.x, v.x - (x + 1), y - v.z, v.z - (y + 1)});
  return beyond;
}

Spot FeetOf(const DrawFieldCollection& figure) {
  Spot s;
  for (const TexturedItem& item : figure.TexturedItems())
    for (const auto* vertices : {&item.Strip, &item.List})
      for (const TexturedVertex& v : *vertices) {
        ++s.all;
        if (v.y < 0.12f) s.x += v.x, s.z += v.z, ++s.count;
      }
  if (s.count) s.x /= s.count, s.z /= s.count;
  return s;
}

// Plays the scene to its end; returns the frames it took (0: never ended),
// the feet of each actor in the last frame and how far each victim reached
// beyond its square at the most once its second reaction had begun.
int PlayScene(std::vector<Actor>& actors, int16_t number, std::vector<Spot>& feet,
              std::vector<float>* beyond = nullptr) {
  zv::AnimationRecords records;
  for (const Actor& a : actors) {
    zv::AnimationRecord& r = records.At(a.x, a.y);
    r.Mode = a.mode;
    r.Commands = a.script;
    r.Number = number;
    r.PartnerX = int16_t(a.partnerX);
    r.PartnerY = int16_t(a.partnerY);
  }
  feet.assign(actors.size(), Spot{});
  if (beyond) beyond->assign(actors.size(), 0.0f);
  for (int frame = 1; frame <= 2000; ++frame) {
    bool finished = false;
    for (size_t i = 0; i < actors.size(); ++i) {
      const Actor& a = actors[i];
      records.BeforeDraw(a.x, a.y);
      zv::AnimationRecord& r = records.At(a.x, a.y);
      bool ready = false;
      a.army->Draw(int16_t(a.figur), a.white ? 1 : 0, r.SubState, r.Fortschritt, r.Number,
                   int16_t(a.x), int16_t(a.y), r.Commands, r.Recalc, ready);
      const Spot s = FeetOf(*a.army->CachedFigure(a.x, a.y));
      if (beyond && r.SubState >= 2 && a.mode == zv::kModeVictim)
        (*beyond)[i] = std::max((*beyond)[i], BeyondSquare(*a.army->CachedFigure(a.x, a.y), a.x, a.y));
      EXPECT_GT(s.all, 0) << "actor " << i << " not drawn in frame " << frame;
      feet[i] = s;
      finished |= records.AfterDraw(a.x, a.y, ready);
    }
    if (finished) return frame;
  }
  return 0;
}

class Scene : public ::testing::TestWithParam<std::pair<std::string, std::string>> {
protected:
  void SetUp() override {
    white_ = LoadArmyObject(GetParam().first, GetParam().second);
    black_ = LoadArmyObject(GetParam().second, GetParam().first);
  }
  std::string Script(int fx, int fy, int tx, int ty, int piece, int other, bool victim, bool rook = false) {
    return zv::BuildMoveScript(int16_t(fx), int16_t(fy), int16_t(tx), int16_t(ty), int16_t(piece),
                               int16_t(other), victim ? 1 : 0, rook ? 1 : 0);
  }
  std::unique_ptr<zv::ArmyObject> white_, black_;
};

TEST_P(Scene, CapturesEndWithTheAttackerOnTheVictimsSquare) {
  struct Case {
    const char* what;
    int fx, fy, tx, ty, attacker, victim;  // victim stands on (tx, ty)
  } cases[] = {{"rook takes knight ahead", 0, 0, 0, 3, 4, 2},
               {"queen takes pawn across the board", 7, 0, 0, 7, 5, 1},
               {"knight takes bishop", 3, 3, 4, 5, 2, 3},
               {"pawn takes queen", 3, 3, 2, 4, 1, 5}};
  for (const Case& c : cases)
    for (int16_t number : {0, 1}) {
      SCOPED_TRACE(std::string(c.what) + " number " + std::to_string(number));
      std::vector<Actor> actors = {
          {c.fx, c.fy, c.attacker, true, white_.get(), zv::kModeCapture,
           Script(c.fx, c.fy, c.tx, c.ty, c.attacker, -c.victim, false), c.tx, c.ty},
          {c.tx, c.ty, c.victim, false, black_.get(), zv::kModeVictim,
           Script(c.tx, c.ty, c.fx, c.fy, -c.victim, c.attacker, true), c.fx, c.fy}};
      std::vector<Spot> feet;
      const int frames = PlayScene(actors, number, feet);
      EXPECT_GE(frames, 180);
      EXPECT_LE(frames, 360);
      EXPECT_NEAR(feet[0].x, c.tx + 0.5f, 0.2f);
      EXPECT_NEAR(feet[0].z, c.ty + 0.5f, 0.2f);
    }
}

// A victim struck the second time falls within its own square, whoever it
// is and whoever strikes, and sinks away there: it never lies across its
// neighbours' squares.
TEST_P(Scene, VictimsFallWithinTheirSquares) {
  for (int victim = 1; victim <= 5; ++victim)
    for (int attacker : {1, 4, 6})
      for (int16_t number : {0, 1}) {
        SCOPED_TRACE(std::string("PHBRQK").substr(victim - 1, 1) + " taken by " +
                     std::string("PHBRQK").substr(attacker - 1, 1) + " number " +
                     std::to_string(number));
        // The attacker comes from the side, so the victim's own side forward
        // and back both hold neighbours.
        std::vector<Actor> actors = {
            {2, 4, attacker, true, white_.get(), zv::kModeCapture,
             Script(2, 4, 3, 4, attacker, -victim, false), 3, 4},
            {3, 4, victim, false, black_.get(), zv::kModeVictim,
             Script(3, 4, 2, 4, -victim, attacker, true), 2, 4}};
        std::vector<Spot> feet;
        std::vector<float> beyond;
        ASSERT_GT(PlayScene(actors, number, feet, &beyond), 0);
        EXPECT_LT(beyond[1], 0.02f) << "the falling victim reaches beyond its square by " << beyond[1];
      }
}

TEST_P(Scene, EnPassantEndsBehindTheTakenPawn) {
  std::vector<Actor> actors = {
      {3, 4, 1, true, white_.get(), zv::kModeEnPassant, Script(3, 4, 4, 5, 1, 0, false), 4, 4},
      {4, 4, 1, false, black_.get(), zv::kModeVictim, Script(4, 5, 3, 4, -1, 1, true), 3, 4}};
  std::vector<Spot> feet;
  const int frames = PlayScene(actors, 1, feet);
  EXPECT_GE(frames, 180);
  EXPECT_LE(frames, 420);
  EXPECT_NEAR(feet[0].x, 4.5f, 0.2f);
  EXPECT_NEAR(feet[0].z, 5.5f, 0.2f);
}

TEST_P(Scene, KingAndRookCastleTogether) {
  for (bool kingSide : {true, false}) {
    SCOPED_TRACE(kingSide ? "king side" : "queen side");
    const int rookFrom = kingSide ? 7 : 0, rookTo = kingSide ? 5 : 3, kingTo = kingSide ? 6 : 2;
    // Black castles: its back rank is 7.
    std::vector<Actor> actors = {
        {4, 7, 6, false, black_.get(), zv::kModeCastling, Script(4, 7, kingTo, 7, -6, 0, false),
         rookFrom, 7},
        {rookFrom, 7, 4, false, black_.get(), zv::kModeCastling,
         Script(rookFrom, 7, rookTo, 7, -4, 0, false, true), 4, 7}};
    std::vector<Spot> feet;
    const int frames = PlayScene(actors, 0, feet);
    EXPECT_GT(frames, 60);
    EXPECT_LE(frames, 240);
    EXPECT_NEAR(feet[0].x, kingTo + 0.5f, 0.2f);
    EXPECT_NEAR(feet[0].z, 7.5f, 0.2f);
    EXPECT_NEAR(feet[1].x, rookTo + 0.5f, 0.2f);
    EXPECT_NEAR(feet[1].z, 7.5f, 0.2f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    ArmyData, Scene,
    ::testing::Values(std::pair<std::string, std::string>{"human", "ridu"},
                      std::pair<std::string, std::string>{"ridu", "human"},
                      std::pair<std::string, std::string>{"human", "human"},
                      std::pair<std::string, std::string>{"ridu", "ridu"}),
    [](const auto& info) { return info.param.first + "_" + info.param.second; });

}  // namespace
}  // namespace armytest
