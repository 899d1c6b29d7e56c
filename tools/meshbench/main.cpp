// Build times of the mesh primitives and the figure building blocks, and of
// a whole figure-sized mesh made of them (trunk, head, two legs, two arms,
// two hands and a sword), built both by appending into one collection and by
// combining separately made collections.

#include <benchmark/benchmark.h>

#include "render/figure_body.h"
#include "render/figure_limbs.h"
#include "render/figure_weapons.h"
#include "render/round_shapes.h"
#include "render/tube.h"
#include "render/vectors.h"

namespace {

// Times how long the mesh primitives and the figure building blocks take to build, one benchmark
// each, with every shape placed on the square at kSquare. AddFigure composes a whole figure from
// these blocks, and its phase argument bends the pose a little so that successive iterations do
// not build the same mesh. BM_FigureAppended rebuilds the figure into one collection that it
// clears each iteration. BM_FigureCombined builds it into a fresh collection and then adds that
// into a second fresh one.
const Vector3 kSquare{3.5f, 0, 2.5f};
const Vector3 kUp{0, 1, 0}, kForward{0, 0, 1}, kRight{1, 0, 0};

void AddFigure(DrawFieldCollection& out, float phase) {
  const Vector3 pelvis = kSquare + Vector3{0, 0.85f, 0};
  const Vector3 neck = pelvis + Vector3{0, 0.55f, 0.02f * phase};
  AddBody(out, pelvis, kForward, neck, kForward, nullptr, false);
  AddSpheroid(out, neck + Vector3{0, 0.15f, 0}, Vector3{0, 0.11f, 0}, nullptr, 0.8f, 6, 4);
  for (float side : {-1.0f, 1.0f}) {
    const Vector3 hip = pelvis + Vector3{0.1f * side, 0, 0};
    const Vector3 foot = kSquare + Vector3{0.1f * side, 0.05f, 0.1f * side * phase};
    AddLeg(out, hip, foot, kForward, 0.4f, 0.45f, 0, nullptr, nullptr, nullptr);
    const Vector3 shoulder = neck + Vector3{0.25f * side, -0.05f, 0};
    const Vector3 hand = shoulder + Vector3{0.05f * side, -0.45f, 0.15f};
    AddArm(out, shoulder, hand, kForward, 0.3f, 0.3f, nullptr, nullptr);
    // side is -1 for the left limbs and 1 for the right, cast to the int16_t that AddHand takes.
    AddHand(out, hand, Vector3{0, -1, 0.2f}, kRight, 1, static_cast<int16_t>(side), nullptr, {});
  }
  AddStandardSword(out, neck + Vector3{0.3f, -0.5f, 0.15f}, kForward, kUp, nullptr, nullptr);
}

void BM_Tube6(benchmark::State& state) {
  for (auto _ : state) {
    DrawFieldCollection tube = MakeTube(kSquare, 0.08f, kSquare + kUp, 0.05f, nullptr, 6, 6);
    benchmark::DoNotOptimize(tube);
  }
}
BENCHMARK(BM_Tube6);

void BM_Sphere6x4(benchmark::State& state) {
  for (auto _ : state) {
    DrawFieldCollection sphere = MakeSphere(kSquare, 0.1f, nullptr, 6, 4);
    benchmark::DoNotOptimize(sphere);
  }
}
BENCHMARK(BM_Sphere6x4);

void BM_Leg(benchmark::State& state) {
  for (auto _ : state) {
    DrawFieldCollection leg = MakeLeg(kSquare + Vector3{0, 0.8f, 0}, kSquare, kForward, 0.4f, 0.45f,
                                      1, nullptr, nullptr, nullptr);
    benchmark::DoNotOptimize(leg);
  }
}
BENCHMARK(BM_Leg);

void BM_SpikedBody(benchmark::State& state) {
  for (auto _ : state) {
    DrawFieldCollection body =
        MakeBody(kSquare, kForward, kSquare + Vector3{0, 0.55f, 0}, kForward, nullptr, true);
    benchmark::DoNotOptimize(body);
  }
}
BENCHMARK(BM_SpikedBody);

void BM_Mace(benchmark::State& state) {
  for (auto _ : state) {
    DrawFieldCollection mace = MakeMace(kSquare, kUp);
    benchmark::DoNotOptimize(mace);
  }
}
BENCHMARK(BM_Mace);

void BM_FigureAppended(benchmark::State& state) {
  // The collection is made once, outside the loop, so the time measured is only clearing it and
  // appending into it.
  DrawFieldCollection figure;
  float phase = 0;
  for (auto _ : state) {
    figure.Clear();
    AddFigure(figure, phase);
    // The phase steps up by 0.01 from 0. Once it passes 1 (1.0 becomes 1.01), it jumps back to -1,
    // so poses cycle over about -1 to 1.
    phase = phase > 1 ? -1 : phase + 0.01f;
    benchmark::DoNotOptimize(figure);
  }
  // The figure outlives the loop, so this reports the item count of the last iteration.
  state.counters["items"] = static_cast<double>(figure.TexturedItems().size());
}
BENCHMARK(BM_FigureAppended)->Unit(benchmark::kMicrosecond);

void BM_FigureCombined(benchmark::State& state) {
  float phase = 0;
  for (auto _ : state) {
    DrawFieldCollection part;
    AddFigure(part, phase);
    DrawFieldCollection figure;
    // This time also includes building two collections and adding part into figure.
    figure.Add(part);
    phase = phase > 1 ? -1 : phase + 0.01f;
    benchmark::DoNotOptimize(figure);
  }
}
BENCHMARK(BM_FigureCombined)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
