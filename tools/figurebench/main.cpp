// Build times of the figures: DrawPose of a Human and a Ridu keyframe (bare,
// and with the items of a king and a rook), and a whole Draw of a figure
// playing a move step (expansion, script player, DrawPose, drawing on the
// null device). Goal: a figure's DrawPose under 50 microseconds.
//
//   figurebench [--benchmark_filter=DrawPose]

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "figures/human.h"
#include "figures/ridu.h"
#include "platform/null_device.h"

namespace {

std::vector<float> StandPose() {
  return {-0.1f, 0.05f, 0, 0, 0, 1, 0.1f, 0.05f, 0, 0, 0, 1,
          -0.3f, 0.95f, 0.05f, 0, -1, 0, 0, 0, 1, 1,
          0.3f, 0.95f, 0.05f, 0, -1, 0, 0, 0, 1, 1,
          0, 0.83f, 0, 0, 0, 1, 0, 1, 0, 0, 0, 1, 0, 1, 0, 0, 0, 1, 0, 1, 0};
}

std::string PoseLine(const std::string& name, const std::vector<float>& values) {
  std::string line = name;
  for (float v : values) line += "," + std::to_string(v);
  return line;
}

template <class Army>
void LoadStand(Army& army, bool tail) {
  std::vector<float> pose = StandPose();
  // A Ridu tail bent back along the ground in four points.
  if (tail)
    for (float v : {0.0f, 0.4f, -0.35f, 0.05f, 0.15f, -0.8f, 0.1f, 0.03f, -1.1f, 0.2f, 0.03f, -1.3f})
      pose.push_back(v);
  army.Data().ReadPoseLine(PoseLine("rest", pose), zv::kPoseValues);
  army.Data().ReadPoseLine(PoseLine("0", pose), zv::kPoseValues);
  army.Data().ReadStepLine("K[stand]#1=$F1283,rest");
  army.Data().ReadStepLine("P[start]#1=$V0.2,rest,$A0.3,rest");
}

template <class Army>
void BM_DrawPose(benchmark::State& state, bool tail) {
  Army army;
  LoadStand(army, tail);
  const int equipment = static_cast<int>(state.range(0));
  const zv::FigureKind kind{equipment == 0 ? 1 : 6, true};
  DrawFieldCollection out;
  for (auto _ : state) {
    out.Clear();
    army.DrawPose(0, equipment, {3.5f, 0, 2.5f}, {0, 0, 1}, {0, 1, 0}, kind, out);
    benchmark::DoNotOptimize(out);
  }
}

void BM_HumanDrawPose(benchmark::State& state) { BM_DrawPose<zv::FHuman>(state, false); }
void BM_RiduDrawPose(benchmark::State& state) { BM_DrawPose<zv::FRidu>(state, true); }
// 0: a bare pawn; 1283 (standard sword in the right hand, belt, two hip
// swords): a king well armed.
BENCHMARK(BM_HumanDrawPose)->Arg(0)->Arg(1283)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RiduDrawPose)->Arg(0)->Arg(1283)->Unit(benchmark::kMicrosecond);

template <class Army>
void BM_Draw(benchmark::State& state, bool tail) {
  NullDevice device;
  device.SetKeepVertices(false);
  SetDevice(&device);
  Army army;
  LoadStand(army, tail);
  bool ready = false;
  int16_t frame = 0;
  for (auto _ : state) {
    device.BeginScene();
    army.Draw(1, 1, 0, frame, 0, 3, 2, "start,end", true, ready);
    frame = static_cast<int16_t>((frame + 1) % 2);
  }
  SetDevice(nullptr);
}

void BM_HumanDraw(benchmark::State& state) { BM_Draw<zv::FHuman>(state, false); }
void BM_RiduDraw(benchmark::State& state) { BM_Draw<zv::FRidu>(state, true); }
BENCHMARK(BM_HumanDraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RiduDraw)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
