// Opening and drawing the game's menus on the null device.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "menu/menu.h"

namespace {

class QuietHost : public MenuHost {
public:
    void ExecuteCommand(const std::string&) override {}
    double GetSetting(const std::string&) override { return 0.5; }
    void SetSetting(const std::string&, float) override {}
    std::int32_t VolumeLong() override { return 0; }
};

QuietHost host;

// A new menu with its defaults (font and click sound).
void BM_NewMenu(benchmark::State& state) {
    for (auto _ : state) {
        Menu menu(host);
        benchmark::DoNotOptimize(menu.WidgetCount());
    }
}

// Switching to the options screen while another menu is shown, as the
// "SetMenu" command does: the previous menu still holds its pictures.
void BM_OpenOptionsMenu(benchmark::State& state) {
    auto shown = std::make_unique<Menu>(host);
    shown->LoadFromFile("menu_main.txw");
    for (auto _ : state) {
        auto next = std::make_unique<Menu>(host);
        next->LoadFromFile("menu_options.txw");
        shown = std::move(next);
    }
}

// One frame of the options screen: every quad and glyph built anew and
// drawn (each iteration is a frame drawn, none put back from a kept picture).
void BM_RebuildOptionsPanel(benchmark::State& state) {
    Menu menu(host);
    menu.LoadFromFile("menu_options.txw");
    for (auto _ : state) menu.Draw({4, 2, -6}, {0, 0, 1}, {0, 1, 0}, true);
    state.counters["frames_drawn"] = static_cast<double>(state.iterations());
    state.counters["frames_put_back"] = 0;
}

BENCHMARK(BM_NewMenu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenOptionsMenu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RebuildOptionsPanel)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    const char* folder = ZV_GAME_DIR;
    if (argc > 1 && argv[1][0] != '-') {
        folder = argv[1];
        --argc;
        ++argv;
    }
    std::error_code ec;
    std::filesystem::current_path(folder, ec);
    if (ec || !std::filesystem::exists("menu_options.txw")) {
        std::fprintf(stderr, "menubench: %s is not an assembled game folder\n", folder);
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
