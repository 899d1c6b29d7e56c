// The figures are drawn with their back faces culled, so no figure may show
// the back of a triangle anywhere a camera above the ground can see it: the
// back would vanish and leave a hole. Keyframes from all over the game's own army
// data (strikes, jumps and falls included), with the items its piece carries
// and with every item there is, is drawn here by a tiny depth-buffer
// rasteriser from many directions; a pixel is a hole where the nearest
// surface is the back of a triangle and no front lies at the same depth
// (a part drawn from both sides carries both).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "figures/army_factory.h"
#include "figures/carried_items.h"
#include "render/figure_strips.h"
#include "render/flat_shapes.h"
#include "render/mesh_detail.h"
#include "render/tube.h"
#include "render/vectors.h"

namespace zv {
namespace {

// One item's triangles as the device draws them (strips taken apart, the
// odd triangles turned as the device turns them), with the item's number.
struct Triangle {
  Vector3 p[3];
  int item;
};

std::vector<Triangle> TrianglesOf(const DrawFieldCollection& c) {
  std::vector<Triangle> out;
  auto at = [](const TexturedVertex& v) { return Vector3{v.x, v.y, v.z}; };
  const auto& items = c.TexturedItems();
  for (size_t i = 0; i < items.size(); ++i) {
    const auto& list = items[i].List;
    for (size_t k = 0; k + 2 < list.size(); k += 3)
      out.push_back({{at(list[k]), at(list[k + 1]), at(list[k + 2])}, int(i)});
    const auto& strip = items[i].Strip;
    for (size_t k = 0; k + 2 < strip.size(); ++k) {
      if (k % 2 == 0) out.push_back({{at(strip[k]), at(strip[k + 1]), at(strip[k + 2])}, int(i)});
      else out.push_back({{at(strip[k + 1]), at(strip[k]), at(strip[k + 2])}, int(i)});
    }
  }
  return out;
}

// Back faces that show, from the direction `look` (unit), in a picture of
// kSize² pixels over the figure's bounds: the count per item.
constexpr int kSize = 160;

std::map<int, int> VisibleBacks(const std::vector<Triangle>& triangles, const Vector3& look) {
  // The camera's axes as a left-handed look-at makes them: x right, y up.
  const Vector3 right = ScaledToLength(CrossProduct({0, 1, 0}, look), 1);
  const Vector3 up = CrossProduct(look, right);
  float lo[2] = {1e9f, 1e9f}, hi[2] = {-1e9f, -1e9f};
  for (const Triangle& t : triangles)
    for (const Vector3& p : t.p) {
      const float s[2] = {Dot(p, right), Dot(p, up)};
      for (int a = 0; a < 2; ++a) lo[a] = std::min(lo[a], s[a]), hi[a] = std::max(hi[a], s[a]);
    }
  const float scale = (kSize - 2) / std::max(hi[0] - lo[0], hi[1] - lo[1]);
  std::vector<float> front(kSize * kSize, 1e9f), back(kSize * kSize, 1e9f);
  std::vector<int> backItem(kSize * kSize, -1);
  std::vector<bool> backAboveGround(kSize * kSize, false);
  for (const Triangle& t : triangles) {
    float x[3], y[3], z[3], h[3];
    for (int v = 0; v < 3; ++v) {
      x[v] = (Dot(t.p[v], right) - lo[0]) * scale + 1;
      y[v] = (Dot(t.p[v], up) - lo[1]) * scale + 1;
      z[v] = Dot(t.p[v], look);
      h[v] = t.p[v].y;
    }
    // Clockwise on the screen (y up: negative area) is the front.
    const float area = (x[1] - x[0]) * (y[2] - y[0]) - (x[2] - x[0]) * (y[1] - y[0]);
    if (std::abs(area) < 1e-9f) continue;
    const bool isFront = area < 0;
    const int x0 = std::max(0, int(std::floor(std::min({x[0], x[1], x[2]}))));
    const int x1 = std::min(kSize - 1, int(std::ceil(std::max({x[0], x[1], x[2]}))));
    const int y0 = std::max(0, int(std::floor(std::min({y[0], y[1], y[2]}))));
    const int y1 = std::min(kSize - 1, int(std::ceil(std::max({y[0], y[1], y[2]}))));
    for (int py = y0; py <= y1; ++py)
      for (int px = x0; px <= x1; ++px) {
        const float cx = px + 0.5f, cy = py + 0.5f;
        float w[3];
        for (int v = 0; v < 3; ++v) {
          const int a = (v + 1) % 3, b = (v + 2) % 3;
          w[v] = ((x[b] - x[a]) * (cy - y[a]) - (cx - x[a]) * (y[b] - y[a])) / area;
        }
        if (w[0] < 0 || w[1] < 0 || w[2] < 0) continue;
        const float depth = w[0] * z[0] + w[1] * z[1] + w[2] * z[2];
        const int at = py * kSize + px;
        if (isFront) {
          front[at] = std::min(front[at], depth);
        } else if (depth < back[at]) {
          back[at] = depth;
          backItem[at] = t.item;
          backAboveGround[at] = w[0] * h[0] + w[1] * h[1] + w[2] * h[2] > 0.01f;
        }
      }
  }
  std::map<int, int> holes;
  for (int at = 0; at < kSize * kSize; ++at)
    if (backItem[at] >= 0 && backAboveGround[at] && back[at] < front[at] - 2e-3f)
      ++holes[backItem[at]];
  return holes;
}

// Directions a player can look at a figure from: all around, from level
// with it to straight down.
std::vector<Vector3> LookDirections() {
  std::vector<Vector3> looks;
  for (int pitch : {0, 30, 60})
    for (int heading = 0; heading < 360; heading += 30) {
      const float p = pitch * 3.14159265f / 180, h = (heading + pitch) * 3.14159265f / 180;
      looks.push_back({std::cos(p) * std::sin(h), -std::sin(p), std::cos(p) * std::cos(h)});
    }
  looks.push_back({0.01f, -1, 0.01f});
  for (Vector3& l : looks) ScaleToLength(l, 1);
  return looks;
}

// A few pixels of a picture of 160² come from where the front and the back
// of a thin closed part meet at its outline, seen at a grazing angle (this
// rasteriser samples each pixel's centre without the GL's tie rules); an
// open end or a part turned inside out shows far more.
constexpr int kMostStrayPixels = 10;

// Every so many keyframes are drawn (each sequence of a strike, a jump or
// a fall has a dozen or more, changing a little from one to the next).
constexpr size_t kKeyframeStep = 23;

// The keyframe indices of the data set, every one of them, with the piece
// letter of its sequence.
std::vector<std::pair<int32_t, char>> Keyframes(const ArmyData& data) {
  std::vector<std::pair<int32_t, char>> frames;
  for (const PoseSequence& s : data.PoseSequences) {
    int32_t at = s.First;
    for (int k = 0; k < s.Frames && size_t(at) < data.PoseStore.size(); ++k) {
      frames.push_back({at, s.Name.empty() ? '?' : s.Name[0]});
      at += int32_t(data.PoseStore[at]) + 1;
    }
  }
  return frames;
}

// Every "$F" amount the piece's steps set.
std::vector<int> EquipmentOf(const ArmyData& data, int piece) {
  std::set<int> found;
  const std::regex amount(R"(\$F(\d+))");
  auto scan = [&](const std::string& text) {
    for (std::sregex_iterator m(text.begin(), text.end(), amount), end; m != end; ++m)
      found.insert(std::stoi((*m)[1]));
  };
  const PieceSteps& steps = data.StepTable[piece];
  scan(steps.Stand);
  for (const auto& lists : steps.Lists)
    for (const auto& list : lists)
      for (const std::string& text : list) scan(text);
  if (found.empty()) found.insert(0);
  return {found.begin(), found.end()};
}

// Every item there is, each alone: hand items in either hand, worn items,
// headgear, the shield.
std::vector<int> EveryItem() {
  std::vector<int> items;
  for (int n = 1; n < 16; ++n) items.push_back(n), items.push_back(n << 4);
  for (int bit = 8; bit <= 14; ++bit) items.push_back(1 << bit);
  items.push_back(2 | (1 << 15) | (1 << 16));       // right bow drawn, with an arrow
  items.push_back((2 << 4) | (1 << 17) | (1 << 18));  // left bow drawn, with an arrow
  for (int g = 1; g <= 5; ++g) items.push_back(g * kHeadgearUnit);
  items.push_back(kShield);
  return items;
}

std::string Describe(const DrawFieldCollection& c, int item) {
  const TexturedItem& i = c.TexturedItems()[size_t(item)];
  const auto& v = i.Strip.empty() ? i.List : i.Strip;
  std::ostringstream out;
  out << "item " << item << " of " << c.TexturedItems().size() << " (" << v.size()
      << " vertices from " << v[0].x << "," << v[0].y << "," << v[0].z << ")";
  return out.str();
}

// Draws one figure from every direction; fails naming the items with holes.
void ExpectNoHoles(const DrawFieldCollection& figure, const std::string& what) {
  const std::vector<Triangle> triangles = TrianglesOf(figure);
  ASSERT_FALSE(triangles.empty()) << what;
  std::map<int, int> worst;
  for (const Vector3& look : LookDirections())
    for (const auto& [item, pixels] : VisibleBacks(triangles, look))
      worst[item] = std::max(worst[item], pixels);
  for (const auto& [item, pixels] : worst)
    EXPECT_LE(pixels, kMostStrayPixels) << what << ": " << Describe(figure, item) << " shows "
                                        << pixels << " pixels of its back";
}

// The closed shapes the figures are made of face outwards whichever way
// round their axes and their run are given.
TEST(FigureFaces, ClosedShapesFaceOutwardsWhateverTheirAxes) {
  const Vector3 a{0, 0, 0}, b{0.1f, 1, 0.2f}, x{0.3f, 0, 0}, z{0, 0, 0.2f};
  const LoftRing rising[] = {{0, 0, 0}, {0.01f, 0.3f, 0.2f}, {1, 0.25f, 0.2f}, {1.01f, 0, 0}};
  const LoftRing falling[] = {{1.01f, 0, 0}, {1, 0.25f, 0.2f}, {0.01f, 0.3f, 0.2f}, {0, 0, 0}};
  struct Shape {
    const char* name;
    std::function<void(DrawFieldCollection&)> build;
  } shapes[] = {
      {"tube", [&](auto& out) { AddClosedTube(out, a, 0.3f, b, 0.2f, nullptr, 6, 5); }},
      {"tube backwards", [&](auto& out) { AddClosedTube(out, b, 0.2f, a, 0.3f, nullptr, 5, 6); }},
      {"tube, axes", [&](auto& out) { AddClosedTube(out, a, 1, b, 1, nullptr, 8, 8, 1, {true, x, true, z}); }},
      {"tube, axes swapped", [&](auto& out) { AddClosedTube(out, a, 1, b, 1, nullptr, 8, 8, 1, {true, z, true, x}); }},
      {"ellipsoid", [&](auto& out) { AddEllipsoidStrip(out, a, b, x, z, nullptr, 6, 4); }},
      {"ellipsoid, axes swapped", [&](auto& out) { AddEllipsoidStrip(out, a, b, z, x, nullptr, 6, 4); }},
      {"loft rising", [&](auto& out) { AddLoft(out, a, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}, rising, 8, nullptr); }},
      {"loft falling", [&](auto& out) { AddLoft(out, a, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}, falling, 8, nullptr); }},
      {"box", [&](auto& out) { AddBox(out, a, x, b, z, nullptr, kNoOutline); }},
      {"box mirrored", [&](auto& out) { AddBox(out, a, z, b, x, nullptr, kNoOutline); }},
  };
  for (MeshDetail detail : {MeshDetail::Full, MeshDetail::Reduced})
    for (const Shape& shape : shapes) {
      const ScopedMeshDetail scope(detail);
      DrawFieldCollection out;
      shape.build(out);
      ExpectNoHoles(out, std::string(shape.name) + (detail == MeshDetail::Full ? "" : ", reduced"));
    }
}

class FigureFacesTest : public ::testing::TestWithParam<const char*> {};

TEST_P(FigureFacesTest, NoFigureShowsTheBackOfItsSurface) {
  const std::string set = GetParam();
  const std::filesystem::path file = std::filesystem::path(ZV_GAME_DIR) / (set + ".dat");
  if (!std::filesystem::exists(file)) GTEST_SKIP() << "no army data at " << file;
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(ZV_GAME_DIR);
  auto army = MakeArmy(set.substr(0, set.find('-')));
  army->GameType(set);
  std::filesystem::current_path(previous);

  const Vector3 base{3.5f, 0, 3.5f};
  const auto frames = Keyframes(army->Data());
  ASSERT_GT(frames.size(), 50u);
  std::map<char, std::vector<int>> equipment;
  for (int piece = 0; piece < 6; ++piece)
    equipment[LetterOfPieceIndex(piece)] = EquipmentOf(army->Data(), piece);
  // Keyframes with the items of their piece (in turn), each figure both as
  // White and as Black and with each piece type's insignia in turn, and
  // every other one built as a figure far from the eye is.
  for (size_t k = 0; k < frames.size(); k += kKeyframeStep) {
    const ScopedMeshDetail scope((k / kKeyframeStep) % 2 ? MeshDetail::Reduced : MeshDetail::Full);
    const auto& [index, letter] = frames[k];
    const std::vector<int>& items = equipment.count(letter) ? equipment[letter] : equipment['P'];
    const int figur = int(k % 6) + 1;
    const bool white = k % 2 == 0;
    DrawFieldCollection figure;
    army->DrawPose(index, items[k % items.size()], base, {0, 0, white ? 1.0f : -1.0f}, {0, 1, 0},
                   FigureKind{figur, white}, figure);
    ExpectNoHoles(figure, set + " keyframe " + std::to_string(k) + " (" + letter + ")" +
                              (CurrentMeshDetail() == MeshDetail::Full ? "" : ", reduced"));
    if (HasFailure()) return;
  }
  // Every item alone, on a few keyframes spread over the data, in both
  // details.
  int built = 0;
  for (int item : EveryItem())
    for (size_t k = 0; k < frames.size(); k += frames.size() / 5 + 1) {
      const ScopedMeshDetail scope(built++ % 2 ? MeshDetail::Reduced : MeshDetail::Full);
      DrawFieldCollection figure;
      army->DrawPose(frames[k].first, item, base, {0, 0, 1}, {0, 1, 0}, FigureKind{}, figure);
      ExpectNoHoles(figure, set + " item " + std::to_string(item) + " keyframe " + std::to_string(k) +
                                (CurrentMeshDetail() == MeshDetail::Full ? "" : ", reduced"));
      if (HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(BothArmies, FigureFacesTest, ::testing::Values("human-ridu", "ridu-human"),
                         [](const auto& info) {
                           std::string name = info.param;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

}  // namespace
}  // namespace zv
