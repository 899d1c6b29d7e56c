/*
 * Checks the figure builders one at a time and then whole armies: a keyframe read into a skeleton
 * and joints, shoulder insignia by piece type, the items an equipment number chooses, posed hands,
 * the ridu tail, and figures built from army data files written into a test game folder. Most
 * tests start from Standing, the stand pose placed at (2.5, 0, 3.5) facing +z, and from
 * NamedTextures. Those textures differ only in name, so ItemsByTexture can count what a builder
 * adds per texture. Results are checked through item counts, single vertex positions and the
 * bounds of all vertices.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "figures/army_factory.h"
#include "figures/carried_items.h"
#include "figures/human.h"
#include "figures/ridu.h"
#include "render/figure_limbs.h"
#include "render/figure_weapons.h"
#include "render/tube.h"
#include "render/vectors.h"
#include "tests/figures/army_fixture.h"
#include "tests/figures/pose_fixture.h"

namespace zv {
namespace {

// Textures told apart by name, without a device or bitmap files.
FigureTextures NamedTextures() {
  FigureTextures t;
  // Each texture is 1 x 1 and carries only its name; the tests compare names, never pixels.
  auto make = [](const char* name) { return std::make_shared<Texture>(name, 1, 1); };
  t.Haut = make("haut");
  t.Gruenbraun = make("gruenbraun");
  t.Gruen = make("gruen");
  t.Braun = make("braun");
  t.Grau = make("grau");
  t.Gelb = make("gelb");
  t.Hblau = make("hblau");
  t.Rot = make("rot");
  t.Weiss = make("stdweiss");
  t.Schwarz = make("stdschwarz");
  t.Cloth = make("tuchhell");
  t.Hair = make("haarhell");
  t.Scales = make("riduhell");
  t.Metal = make("metallhell");
  t.Gold = make("goldhell");
  return t;
}

// Items without a texture are counted under the empty name.
std::map<std::string, int> ItemsByTexture(const DrawFieldCollection& c) {
  std::map<std::string, int> counts;
  for (const TexturedItem& item : c.TexturedItems())
    counts[item.Texture ? item.Texture->Name() : ""]++;
  return counts;
}

// Members are initialised in declaration order and each reads the ones above it (the skeleton
// reads values and frame, the joints the skeleton), so this order must stay.
struct Standing {
  std::vector<float> values = StandPoseValues();
  FigureFrame frame = MakeFigureFrame({2.5f, 0, 3.5f}, {0, 0, 1}, {0, 1, 0});
  PoseSkeleton skeleton = ReadSkeleton(values.data(), frame);
  BodyJoints joints = ComputeJoints(skeleton);
};

TEST(FigureSkeleton, JointsOfTheStandingPose) {
  const Standing s;
  // Neck and head stand 0.7 and 0.9 above the pose's pelvis height 0.83.
  EXPECT_NEAR(s.joints.NeckPoint.y, 0.83f + 0.7f, 1e-5);
  EXPECT_NEAR(s.joints.HeadPoint.y, 0.83f + 0.9f, 1e-5);
  EXPECT_NEAR(s.joints.RightHip.x, 2.55f, 1e-5);  // the figure's right is +x for White
  EXPECT_NEAR(s.joints.LeftHip.x, 2.45f, 1e-5);
  // Hips lie 0.05 to either side of the base x 2.5 and 0.025 behind the base z (3.5 - 0.025);
  // shoulders lie 0.2 to either side; the right hand keeps its pose offset 0.3.
  EXPECT_NEAR(s.joints.RightHip.z, 3.475f, 1e-5);
  EXPECT_NEAR(s.joints.RightShoulder.x, 2.7f, 1e-5);
  EXPECT_NEAR(s.joints.LeftShoulder.x, 2.3f, 1e-5);
  EXPECT_NEAR(s.skeleton.RightHand.Point.x, 2.8f, 1e-5);

  // A black figure faces -z: its right is -x.
  const FigureFrame black = MakeFigureFrame({2.5f, 0, 3.5f}, {0, 0, -1}, {0, 1, 0});
  const BodyJoints j = ComputeJoints(ReadSkeleton(s.values.data(), black));
  // Mirrored about the base: the right shoulder is at 2.5 - 0.2, and the hip, still 0.025 behind,
  // now lies at higher z.
  EXPECT_NEAR(j.RightShoulder.x, 2.3f, 1e-5);
  EXPECT_NEAR(j.RightHip.z, 3.525f, 1e-5);

  // Indices 38 to 40 are the spine vector, after 6 + 6 + 10 + 10 + 6 values for feet, hands and
  // pelvis.
  std::vector<float> flat = s.values;
  flat[38] = flat[39] = flat[40] = 0;  // spine of length zero
  EXPECT_THROW(ReadSkeleton(flat.data(), s.frame), std::domain_error);
}

TEST(FigureInsignia, StripesByPieceType) {
  const Standing s;
  const FigureTextures t = NamedTextures();
  struct {
    int figur;
    int blue, yellow;
  } const cases[] = {{1, 0, 0}, {2, 2, 0}, {3, 4, 0}, {4, 0, 2}, {5, 0, 4}, {6, 2, 4}};
  for (const auto& c : cases) {
    DrawFieldCollection human, ridu;
    AddHumanInsignia(human, s.joints, s.skeleton.ChestForward, TypePattern(c.figur), t);
    AddRiduInsignia(ridu, s.joints, s.skeleton.ChestForward, TypePattern(c.figur), t);
    auto h = ItemsByTexture(human), r = ItemsByTexture(ridu);
    EXPECT_EQ(h["hblau"], c.blue) << c.figur;
    EXPECT_EQ(h["gelb"], c.yellow) << c.figur;
    // The human insignia hold nothing but stripes: every item is light blue or yellow.
    EXPECT_EQ(int(human.TexturedItems().size()), c.blue + c.yellow);
    EXPECT_EQ(r["hblau"], c.blue) << c.figur;  // one band a bar
    EXPECT_EQ(r["gelb"], c.yellow) << c.figur;
  }

  // The knight's single stripe is in the middle: its corner lies on the
  // centre line of the stripes, 0.1 out to each side.
  DrawFieldCollection knight;
  AddHumanInsignia(knight, s.joints, s.skeleton.ChestForward, TypePattern(2), t);
  ASSERT_EQ(knight.TexturedItems().size(), 2u);
  const TexturedVertex& left = knight.TexturedItems()[0].Strip[0];
  const TexturedVertex& right = knight.TexturedItems()[1].Strip[0];
  // Corners lie 0.1 either side of the base x 2.5, 0.03 behind the base z, and 0.081 above the
  // neck.
  EXPECT_NEAR(left.x, 2.4f, 1e-5);
  EXPECT_NEAR(right.x, 2.6f, 1e-5);
  EXPECT_NEAR(left.z, 3.5f - 0.03f, 1e-5);
  EXPECT_NEAR(left.y, s.joints.NeckPoint.y + 0.081f, 1e-5);

  // The king: yellow, light blue, yellow from back to front.
  DrawFieldCollection king;
  AddHumanInsignia(king, s.joints, s.skeleton.ChestForward, TypePattern(6), t);
  ASSERT_EQ(king.TexturedItems().size(), 6u);
  // The right shoulder's stripes (x above 2.5) sorted by the z of their first vertex; the figure
  // faces +z, so ascending z runs from back to front.
  std::vector<std::pair<float, std::string>> rightShoulder;
  for (const TexturedItem& item : king.TexturedItems())
    if (item.Strip[0].x > 2.5f) rightShoulder.push_back({item.Strip[0].z, item.Texture->Name()});
  std::sort(rightShoulder.begin(), rightShoulder.end());
  ASSERT_EQ(rightShoulder.size(), 3u);
  EXPECT_EQ(rightShoulder[0].second, "gelb");
  EXPECT_EQ(rightShoulder[1].second, "hblau");
  EXPECT_EQ(rightShoulder[2].second, "gelb");
}

TEST(FigureItems, EquipmentChoosesTheBuilders) {
  const Standing s;
  const FigureTextures t = NamedTextures();
  const Vector3 anywhere{1, 1, 1}, up{0, 1, 0}, side{1, 0, 0};
  // Builder sizes are measured here, so the cases below state their expectations in builders
  // rather than in fixed item counts.
  const auto items = [](const DrawFieldCollection& c) { return int(c.TexturedItems().size()); };
  const int bow = items(MakeBow(anywhere, up, side, 0, false));
  const int bowWithArrow = items(MakeBow(anywhere, up, side, 1, true));
  const int staff = items(MakeStaff(anywhere, up));
  const int spear = items(MakeSpear(anywhere, up, t.Braun, 0.012f)) + 1;  // and its leaf point
  const int mace = items(MakeMace(anywhere, up));
  const int axe = items(MakeAxe(anywhere, up, side));
  const int standardSword = items(MakeStandardSword(anywhere, up, side, t.Gelb, t.Grau));
  // Bits 0-3 hold the right hand's code and bits 4-7 the left's, as the HandItem checks below
  // show; the same code 14 gives nothing on the right but a spear on the left.
  struct {
    int equipment;
    int items;
  } const cases[] = {
      {0, 0},
      {18, bow + staff},  // bow right, staff left
      {8, 0},             // an empty hand
      {14, 0},            // nothing in the right hand
      {14 * 16, spear},   // the spear in the left
      {6, spear},
      {7 + 15 * 16, 2 * mace},
      {5 + 13 * 16, 2 * axe},
      {2 + 32768 + 65536, bowWithArrow},
      {3 + 512 + 1024, 3 * standardSword},
      {256, 1},  // the belt: one band
  };
  for (const auto& c : cases) {
    DrawFieldCollection out;
    // A default HeadFrame, since these cases carry no headgear.
    AddCarriedItems(out, s.skeleton, s.joints, HeadFrame{}, c.equipment, t);
    EXPECT_EQ(items(out), c.items) << c.equipment;
  }
  DrawFieldCollection belt;
  AddCarriedItems(belt, s.skeleton, s.joints, HeadFrame{}, 256, t);
  EXPECT_EQ(ItemsByTexture(belt)["braun"], 1);

  // 2 + 16 * 1 holds 2 for the right hand and 1 for the left.
  EXPECT_EQ(HandItem(2 + 16 * 1, Hand::Right), 2);
  EXPECT_EQ(HandItem(2 + 16 * 1, Hand::Left), 1);
  EXPECT_EQ(HandItem(14, Hand::Right), 0);
}

// The headgear number in bits 19-21 and the shield bit choose what the head
// and the left arm wear, in the side's colours; helmets and the mitre hide
// the hair beneath them.
TEST(FigureItems, HeadgearAndShieldFromTheEquipment) {
  const Standing s;
  const FigureTextures t = NamedTextures();
  // The brow sits 0.104 above the head point, and the checks below measure headgear around it.
  const HeadFrame head = HumanHeadFrame(s.joints.HeadPoint, s.skeleton.HeadDirection,
                                        s.skeleton.HeadUp);
  EXPECT_NEAR(head.Brow.y, s.joints.HeadPoint.y + 0.104f, 1e-5);
  // The extra 5, 16384 and kShield show that other equipment bits leave the headgear number alone;
  // number 6 names no headgear.
  struct {
    int equipment;
    Headgear headgear;
    const char* texture;  // the headgear's main texture
    bool covers;
  } const cases[] = {
      {0, Headgear::None, "", false},
      {1 * kHeadgearUnit, Headgear::Crown, "goldhell", false},
      {2 * kHeadgearUnit + 5, Headgear::Diadem, "goldhell", false},
      {3 * kHeadgearUnit, Headgear::Mitre, "tuchhell", true},
      {4 * kHeadgearUnit + 16384, Headgear::CrestedHelmet, "metallhell", true},
      {5 * kHeadgearUnit + kShield, Headgear::HeavyHelmet, "metallhell", true},
      {6 * kHeadgearUnit, Headgear::None, "", false},  // no such headgear
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.equipment);
    EXPECT_EQ(HeadgearOf(c.equipment), c.headgear);
    EXPECT_EQ(CoversTheHead(c.headgear), c.covers);
    DrawFieldCollection with, without;
    AddCarriedItems(with, s.skeleton, s.joints, head, c.equipment, t);
    // Clearing the three headgear bits (7 * kHeadgearUnit) keeps all other equipment, so the two
    // collections differ only in the headgear.
    AddCarriedItems(without, s.skeleton, s.joints, head, c.equipment & ~(7 * kHeadgearUnit), t);
    // The continue also keeps the empty texture name of these cases out of the comparison below.
    if (c.headgear == Headgear::None) {
      EXPECT_EQ(with.TexturedItems().size(), without.TexturedItems().size());
      continue;
    }
    EXPECT_GT(ItemsByTexture(with)[c.texture], ItemsByTexture(without)[c.texture]);
    // Headgear sits on the head: nothing of it below the neck (the veil
    // falls that far), all of it within a head's breadth of the head's axis.
    const size_t first = without.TexturedItems().size();
    for (size_t i = first; i < with.TexturedItems().size(); ++i)
      for (const auto* vertices : {&with.TexturedItems()[i].Strip, &with.TexturedItems()[i].List})
        for (const TexturedVertex& v : *vertices) {
          EXPECT_GT(v.y, s.joints.HeadPoint.y - 0.2f);
          // Horizontal distance only; height is checked by the line above.
          EXPECT_LT(std::hypot(v.x - head.Brow.x, v.z - head.Brow.z), 0.2f);
        }
  }
  // The shield hangs on the left (-x for a white figure), beside the body.
  DrawFieldCollection shield;
  // kShield alone: the shield's face is cloth, and every vertex lies more than 0.1 left of the
  // pelvis.
  AddCarriedItems(shield, s.skeleton, s.joints, head, kShield, t);
  ASSERT_EQ(shield.TexturedItems().size(), 3u);  // rim, face, boss
  EXPECT_EQ(shield.TexturedItems()[1].Texture->Name(), "tuchhell");
  for (const TexturedItem& item : shield.TexturedItems())
    for (const TexturedVertex& v : item.Strip) EXPECT_LT(v.x, s.skeleton.Pelvis.x - 0.1f);
}

TEST(FigureHands, NegativeBendIsAFistOfThatGirth) {
  const Standing s;
  const FigureTextures t = NamedTextures();
  HandPose hand = s.skeleton.RightHand;
  struct {
    float bend;
    int16_t expectedBend;
    std::vector<float> numbers;
  } const cases[] = {{-3, 1, {3}}, {1, 1, {}}, {2.4f, 2, {}}, {0, 0, {}}};
  for (const auto& c : cases) {
    hand.Bend = c.bend;
    DrawFieldCollection posed;
    AddPosedHand(posed, hand, 1, t.Haut);
    const DrawFieldCollection expected =
        MakeHand(hand.Point, hand.Axis1, hand.Axis2, c.expectedBend, 1, t.Haut, c.numbers);
    ASSERT_EQ(posed.TexturedItems().size(), expected.TexturedItems().size()) << c.bend;
    for (size_t i = 0; i < posed.TexturedItems().size(); ++i) {
      const auto& a = posed.TexturedItems()[i].Strip;
      const auto& b = expected.TexturedItems()[i].Strip;
      ASSERT_EQ(a.size(), b.size());
      // Only the x of each strip vertex is compared.
      for (size_t k = 0; k < a.size(); ++k) EXPECT_FLOAT_EQ(a[k].x, b[k].x) << c.bend;
    }
  }
}

// An empty strip returns 1e9.
float LowestY(const TexturedItem& item) {
  float y = 1e9f;
  for (const TexturedVertex& v : item.Strip) y = std::min(y, v.y);
  return y;
}

TEST(RiduTail, AlwaysOnePointSixLong) {
  const Standing s;
  // The tail starts a tenth of the pelvis forward vector behind the pelvis.
  const Vector3 start = s.skeleton.Pelvis - s.skeleton.PelvisForward / 10;

  DrawFieldCollection cone;
  AddRiduTail(cone, s.skeleton, {}, nullptr);
  ASSERT_EQ(cone.TexturedItems().size(), 1u) << "no tail points: the whole tail is a cone";
  // The cone's tip lies the full 1.6 below the start.
  EXPECT_NEAR(LowestY(cone.TexturedItems()[0]), start.y - 1.6f, 1e-5);

  // 0.5 straight back, then down: the cone hangs from there with 1.1 left.
  DrawFieldCollection bent;
  const Vector3 back = start + Vector3{0, 0, -0.5f};
  AddRiduTail(bent, s.skeleton, {back}, nullptr);
  // One tube item reaches the bent point and the cone hangs below it; 0.5 used up leaves 1.1 for
  // the cone.
  ASSERT_EQ(bent.TexturedItems().size(), 1u + 1u);
  EXPECT_NEAR(LowestY(bent.TexturedItems().back()), start.y - 1.1f, 1e-5);

  // A point beyond the remaining length cuts the tube there; no cone.
  DrawFieldCollection cut;
  // The second point lies 3 further back, past the 1.1 left, so the tube ends 1.1 along that leg
  // at z offset -0.5 - 1.1 = -1.6, and no cone is added.
  AddRiduTail(cut, s.skeleton, {back, back + Vector3{0, 0, -3}, back + Vector3{1, 0, 0}}, nullptr);
  ASSERT_EQ(cut.TexturedItems().size(), 2u);
  float farthest = 0;
  for (const TexturedItem& item : cut.TexturedItems())
    for (const TexturedVertex& v : item.Strip) farthest = std::min(farthest, v.z - start.z);
  EXPECT_NEAR(farthest, -1.6f, 1e-4) << "the tail ends in a point 1.6 from its start";
}

TEST(RiduTail, BoxElementsAmongTheTailValues) {
  const Standing s;
  std::vector<float> values = s.values;
  // Values in the figure frame (side, up, forward), appended after the pose values: one point, six
  // marker values opening a box of Q and axes E1 to E3, and then more points.
  const std::vector<float> tail = {
      0, 0.5f, -0.3f,               // a tail point
      0, 0, 0,   9, 9, 1,           // the box marker
      0.2f, 1, 0.3f,                // Q
      0.1f, 0, 0,  0, 0.1f, 0,  0, 0, 0.1f,  // E1, E2, E3
      0, 0.2f, -0.6f,               // the tail goes on
      0, 0, 0,   0, 0, 0.5f,        // zeros not followed by a 1: a point
  };
  values.insert(values.end(), tail.begin(), tail.end());
  const TailValues read = ReadTailValues(values.data(), int(values.size()), s.frame);
  ASSERT_EQ(read.Boxes.size(), 1u);
  // Q is placed as 2.5 + 0.2 and 3.5 + 0.3; axis E2 is only turned, not offset, so it keeps y 0.1.
  EXPECT_NEAR(read.Boxes[0].Q.x, 2.7f, 1e-5);
  EXPECT_NEAR(read.Boxes[0].Q.z, 3.8f, 1e-5);
  EXPECT_NEAR(read.Boxes[0].E2.y, 0.1f, 1e-5);
  // There are four points: the first, the one after the box, and the last two triples. The second
  // lands at 3.5 - 0.6 = 2.9, and the zero triple on the base x and ground.
  ASSERT_EQ(read.Points.size(), 4u);
  EXPECT_NEAR(read.Points[1].z, 2.9f, 1e-5);
  EXPECT_NEAR(read.Points[2].x, 2.5f, 1e-5);
  EXPECT_NEAR(read.Points[2].y, 0.0f, 1e-5);

  // Black faces -z: the same local point lies mirrored.
  const FigureFrame black = MakeFigureFrame({2.5f, 0, 3.5f}, {0, 0, -1}, {0, 1, 0});
  // Forward is -z now, so local -0.3 becomes 3.5 + 0.3.
  EXPECT_NEAR(ReadTailValues(values.data(), int(values.size()), black).Points[0].z, 3.8f, 1e-5);
}

class ArmyFiguresTest : public GameFolderTest {
protected:
  // Both armies' data: a stand pose for every piece and a ridu pose with a
  // bent tail and a box.
  void WriteArmies() {
    // Each piece letter's stand pose plays keyframe rest; $F18 gives the bishop bow and staff and
    // $F256 the king his belt, as in the carried-items cases.
    std::string data = "$P[stand]=rest\n$H[stand]=rest\n$B[stand]=$F18,rest\n"
                       "$R[stand]=rest\n$Q[stand]=rest\n$K[stand]=$F256,rest\n";
    data += PoseLine("rest", StandPoseValues());
    WriteFile("human-ridu.dat", data);
    std::vector<float> ridu = StandPoseValues();
    // Six tail values after the pose: two tail points, (0, 0.5, -0.4) and (0, 0.1, -0.9).
    for (float v : {0.0f, 0.5f, -0.4f, 0.0f, 0.1f, -0.9f}) ridu.push_back(v);
    std::string riduData = "$P[stand]=rest\n$K[stand]=rest\n";
    riduData += PoseLine("rest", ridu);
    WriteFile("ridu-human.dat", riduData);
  }
};

// Starts inverted so the first vertex sets both corners; an empty collection leaves lo above hi.
struct Bounds {
  Vector3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
};
Bounds BoundsOf(const DrawFieldCollection& c) {
  Bounds b;
  for (const TexturedItem& item : c.TexturedItems())
    for (const auto* list : {&item.Strip, &item.List})
      for (const TexturedVertex& v : *list) {
        b.lo = {std::min(b.lo.x, v.x), std::min(b.lo.y, v.y), std::min(b.lo.z, v.z)};
        b.hi = {std::max(b.hi.x, v.x), std::max(b.hi.y, v.y), std::max(b.hi.z, v.z)};
      }
  return b;
}

TEST_F(ArmyFiguresTest, BothArmiesBuildTheirFiguresOnTheirSquares) {
  WriteArmies();
  auto human = MakeArmy("Human");
  auto ridu = MakeArmy("RIDU");
  ASSERT_TRUE(human && ridu);
  // Human and RIDU are accepted in mixed and upper case; an unknown army gives no object.
  EXPECT_FALSE(MakeArmy("orc"));
  human->GameType(DataSetName("human", "ridu"));
  ridu->GameType(DataSetName("ridu", "human"));
  EXPECT_EQ(ridu->GameType(), "ridu-human");

  bool ready = false;
  for (int16_t figur = 1; figur <= 6; ++figur) {
    // White piece figur in column figur - 1, row 0; ready must be set, and the figure cached under
    // that square.
    human->Draw(figur, 1, 0, 0, 0, figur - 1, 0, "stand", true, ready);
    EXPECT_TRUE(ready);
    const Bounds b = BoundsOf(*human->CachedFigure(figur - 1, 0));
    // The square's centre is at x = column + 0.5, so the figure may reach at most half a square
    // past its square on either side.
    EXPECT_GT(b.lo.x, figur - 1 - 0.5f) << figur;
    EXPECT_LT(b.hi.x, figur + 0.5f) << figur;
    EXPECT_NEAR(b.lo.y, 0, 0.01) << "feet on the ground";
    EXPECT_GT(b.hi.y, 1.8f) << "head up high";
  }
  // The bishop carries a bow and a staff (2.7 long, along the fist).
  const Bounds bishop = BoundsOf(*human->CachedFigure(2, 0));
  EXPECT_GT(bishop.hi.z - bishop.lo.z, 2.6f);

  // A black pawn in column 4, row 6: its base is (4.5, 0, 6.5) and it faces -z, so its tail lies
  // at higher z.
  ridu->Draw(1, 0, 0, 0, 0, 4, 6, "stand", true, ready);
  const Bounds r = BoundsOf(*ridu->CachedFigure(4, 6));
  EXPECT_GT(r.hi.z, 6.5f + 0.35f) << "the tail reaches out behind the black figure (+z)";
  EXPECT_LT(r.lo.y, 0.1f);
}

TEST(ArmyFigures, ShortKeyframeIsAnErrorNotAStrayRead) {
  for (const char* army : {"human", "ridu"}) {
    auto a = MakeArmy(army);
    // Three values, far fewer than a keyframe needs.
    a->Data().ReadPoseLine("short,1,2,3");
    DrawFieldCollection out;
    // Both pose index 0, the short line, and index 7 must raise ArmyDataError.
    EXPECT_THROW(a->DrawPose(0, 0, {0.5f, 0, 0.5f}, {0, 0, 1}, {0, 1, 0}, FigureKind{}, out), ArmyDataError)
        << army;
    EXPECT_THROW(a->DrawPose(7, 0, {0.5f, 0, 0.5f}, {0, 0, 1}, {0, 1, 0}, FigureKind{}, out), ArmyDataError)
        << army;
  }
}

// The king stands taller than the rest: the same keyframe drawn as a king
// is the queen's figure grown by 7 % about its base point.
TEST(ArmyFigures, TheKingStandsTaller) {
  for (const char* name : {"human", "ridu"}) {
    SCOPED_TRACE(name);
    auto army = MakeArmy(name);
    std::string line = PoseLine("rest", StandPoseValues());
    // ReadPoseLine takes the line without its newline.
    line.pop_back();  // the line without its end
    army->Data().ReadPoseLine(line);
    DrawFieldCollection queen, king;
    const Vector3 base{2.5f, 0, 3.5f};
    // The same keyframe drawn as kind 5 and kind 6.
    army->DrawPose(0, 0, base, {0, 0, 1}, {0, 1, 0}, FigureKind{5, true}, queen);
    army->DrawPose(0, 0, base, {0, 0, 1}, {0, 1, 0}, FigureKind{6, true}, king);
    const Bounds q = BoundsOf(queen), k = BoundsOf(king);
    // The base y is 0, so growing about the base multiplies both heights by 1.07 directly; x is
    // compared relative to the base.
    EXPECT_NEAR(k.hi.y, 1.07f * q.hi.y, 1e-4);
    EXPECT_NEAR(k.lo.y, 1.07f * q.lo.y, 1e-4) << "grown about the base point on the ground";
    EXPECT_NEAR(k.hi.x - base.x, 1.07f * (q.hi.x - base.x), 1e-4);
    // Piece 1 keeps its size.
    EXPECT_EQ(Stature(1), 1.0f);
  }
}

TEST_F(ArmyFiguresTest, BlackIsWhiteTurnedAround) {
  WriteArmies();
  for (const char* army : {"human", "ridu"}) {
    auto a = MakeArmy(army);
    a->GameType(std::string(army) == "human" ? "human-ridu" : "ridu-human");
    bool ready = false;
    a->Draw(1, 1, 0, 0, 0, 3, 3, "stand", true, ready);
    a->Draw(1, 0, 0, 0, 0, 3, 4, "stand", true, ready);
    const Bounds w = BoundsOf(*a->CachedFigure(3, 3));
    const Bounds b = BoundsOf(*a->CachedFigure(3, 4));
    // Turned by half a turn about the base point (3.5, 0, 3.5) or (3.5, 0, 4.5).
    EXPECT_NEAR(w.lo.y, b.lo.y, 1e-4) << army;
    EXPECT_NEAR(w.hi.y, b.hi.y, 1e-4) << army;
    // A half turn maps White's largest x offset onto Black's smallest, and the front of one onto
    // the back of the other, while heights stay.
    EXPECT_NEAR(w.hi.x - 3.5f, 3.5f - b.lo.x, 0.01) << army;
    EXPECT_NEAR(w.hi.z - 3.5f, 4.5f - b.lo.z, 0.01) << army;
    EXPECT_NEAR(w.lo.z - 3.5f, 4.5f - b.hi.z, 0.01) << army;
  }
}

}  // namespace
}  // namespace zv
