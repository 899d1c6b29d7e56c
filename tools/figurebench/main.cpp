// Build times of the figures: DrawPose of every piece of both armies as the
// game's army data files stand it up (armed as it stands on the board, with
// the game's textures), of a bare Human and Ridu keyframe, and a whole Draw
// of a figure playing a move step (expansion, script player, DrawPose,
// drawing on the null device). Goal: every figure's DrawPose under 20
// microseconds.
//
//   figurebench [--benchmark_filter=DrawPose]
//
// The army data files and textures are read from the game folder the build
// assembles; without it only the synthetic figures are measured.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "figures/army_factory.h"
#include "figures/human.h"
#include "figures/ridu.h"
#include "figures/script_expansion.h"
#include "figures/script_player.h"
#include "platform/null_device.h"
#include "render/texture_table.h"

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

// The game's own figures: each piece's stand pose with the Equipment its
// data file gives it, White and Black.
std::vector<std::unique_ptr<zv::ArmyObject>>& GameArmies() {
  static std::vector<std::unique_ptr<zv::ArmyObject>> armies;
  return armies;
}

void RegisterGameFigures() {
  const std::filesystem::path game = ZV_GAME_DIR;
  if (!std::filesystem::exists(game / "human-human.dat")) {
    std::cerr << "figurebench: no game folder at " << game << ", only synthetic figures\n";
    return;
  }
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(game);
  LoadTextures();  // on the null device: real texture references, as in the game
  static const char* const kPieces[] = {"pawn", "knight", "bishop", "rook", "queen", "king"};
  for (const char* name : {"human", "ridu"}) {
    GameArmies().push_back(zv::MakeArmy(name));
    zv::ArmyObject* army = GameArmies().back().get();
    army->GameType(zv::DataSetName(name, name));
    for (int piece = 0; piece < 6; ++piece)
      for (bool white : {true, false}) {
        const zv::StepExpansion e = zv::ExpandSteps(army->Data(), piece, "stand", 0, 0);
        int progress = 0;
        const Vector3 base{3.5f, 0, white ? 1.5f : 6.5f};
        const zv::PlayedFrame f = zv::PlayScript(army->Data(), e.Script, e.EarlierFrames, progress,
                                                 0.01, base, {0, 0, white ? 1.0f : -1.0f}, {0, 1, 0});
        if (!f.Drawn) continue;
        const std::string label = std::string("DrawPose/") + name + "/" + kPieces[piece] + "/" +
                                  (white ? "white" : "black");
        const zv::FigureKind kind{piece + 1, white};
        benchmark::RegisterBenchmark(label.c_str(), [army, f, kind](benchmark::State& state) {
          DrawFieldCollection out;
          for (auto _ : state) {
            out.Clear();
            army->DrawPose(f.Keyframe, f.Equipment, f.Base, f.Facing, f.Up, kind, out);
            benchmark::DoNotOptimize(out);
          }
          state.counters["items"] = double(out.TexturedItems().size());
        })->Unit(benchmark::kMicrosecond);
      }
  }
  std::filesystem::current_path(previous);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RegisterGameFigures();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  ShutdownDirectX();
  return 0;
}
