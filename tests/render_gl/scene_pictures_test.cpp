// The game's pictures drawn the faster ways look as those drawn the plain
// way: `zorvane --bench` saves the frames it measures (ZORVANE_BENCH_SHOTS),
// once as it runs and once with ZORVANE_PLAIN_RENDERING (each part in its
// order, every frame drawn in full, as before the speed work). Both stand
// side by side in the test's artefacts (scene-artefacts/side-by-side-*.png,
// plain on the left, with the pixels that differ in diff-*.png). Only a few
// pixels may differ noticeably (where two surfaces lie at exactly the same
// depth, or along the outline of a closed surface seen from behind).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/process.h"

namespace fs = std::filesystem;

namespace {

// Runs a command and returns what it wrote (standard error included).
std::string Output(const std::string& command) {
  std::string text;
  if (FILE* pipe = popen((command + " 2>&1").c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) text += buffer;
    pclose(pipe);
  }
  return text;
}

// Runs the game's benchmark with its pictures saved into `folder`.
void RunBench(const fs::path& folder, bool plain) {
  fs::create_directories(folder);
  setenv("ZORVANE_BENCH_SHOTS", folder.c_str(), 1);
  if (plain) setenv("ZORVANE_PLAIN_RENDERING", "1", 1);
  std::string error;
  zv::Process bench =
      zv::Process::Start(std::string(ZV_GAME_DIR) + "/zorvane", {"--bench"}, ZV_GAME_DIR, &error);
  unsetenv("ZORVANE_BENCH_SHOTS");
  unsetenv("ZORVANE_PLAIN_RENDERING");
  ASSERT_TRUE(bench.Started()) << error;
  ASSERT_TRUE(bench.WaitFor(900)) << "the bench did not end";
  ASSERT_EQ(bench.ExitStatus(), 0);
}

TEST(ScenePictures, FasterWaysLookAsThePlainWay) {
  if (std::system("command -v compare >/dev/null && command -v convert >/dev/null") != 0)
    GTEST_SKIP() << "ImageMagick is missing";
  const fs::path artefacts = fs::current_path() / "scene-artefacts";
  fs::remove_all(artefacts);
  const fs::path plain = artefacts / "plain", fast = artefacts / "fast";
  RunBench(plain, true);
  RunBench(fast, false);
  for (const char* run : {"at-rest", "camera-turning", "capture-scene"}) {
    SCOPED_TRACE(run);
    const std::string name = std::string("bench-") + run + ".png";
    const fs::path before = plain / name, now = fast / name;
    ASSERT_TRUE(fs::exists(before) && fs::exists(now));
    const std::string side = (artefacts / (std::string("side-by-side-") + run + ".png")).string();
    EXPECT_EQ(std::system(("convert '" + before.string() + "' '" + now.string() + "' +append '" +
                           side + "'").c_str()),
              0);
    // Pixels whose colour differs by more than a tenth of the range.
    const std::string counted =
        Output("compare -metric AE -fuzz 10% '" + before.string() + "' '" + now.string() + "' '" +
               (artefacts / (std::string("diff-") + run + ".png")).string() + "'");
    const double differing = std::atof(counted.c_str());
    EXPECT_LT(differing, 1280 * 720 * 0.002) << counted;
  }
}

}  // namespace
