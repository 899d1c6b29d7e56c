// The game's own pictures before and after the rendering was made faster:
// `zorvane --bench` saves the frames it measures (ZORVANE_BENCH_SHOTS), and
// each is compared with the picture the build before the speed work drew
// (before/, kept with the sources). Both stand side by side in the test's
// artefacts (scene-artefacts/side-by-side-*.png, with the pixels that differ
// in diff-*.png). They must look the same: only a few pixels may differ
// noticeably (where two surfaces lie at exactly the same depth, or along the
// edges of back faces no longer drawn).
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

TEST(ScenePictures, LookAsBeforeTheSpeedWork) {
  if (std::system("command -v compare >/dev/null && command -v convert >/dev/null") != 0)
    GTEST_SKIP() << "ImageMagick is missing";
  const fs::path artefacts = fs::current_path() / "scene-artefacts";
  fs::create_directories(artefacts);
  setenv("ZORVANE_BENCH_SHOTS", artefacts.c_str(), 1);
  std::string error;
  zv::Process bench =
      zv::Process::Start(std::string(ZV_GAME_DIR) + "/zorvane", {"--bench"}, ZV_GAME_DIR, &error);
  unsetenv("ZORVANE_BENCH_SHOTS");
  ASSERT_TRUE(bench.Started()) << error;
  ASSERT_TRUE(bench.WaitFor(900)) << "the bench did not end";
  ASSERT_EQ(bench.ExitStatus(), 0);

  const fs::path before = fs::path(ZV_SOURCE_DIR) / "tests/render_gl/before";
  for (const char* run : {"camera-turning", "capture-scene"}) {
    SCOPED_TRACE(run);
    const std::string name = std::string("bench-") + run + ".png";
    const fs::path old = before / name, now = artefacts / name;
    ASSERT_TRUE(fs::exists(now));
    const std::string side = (artefacts / (std::string("side-by-side-") + run + ".png")).string();
    EXPECT_EQ(std::system(("convert '" + old.string() + "' '" + now.string() + "' +append '" +
                           side + "'").c_str()),
              0);
    // Pixels whose colour differs by more than a tenth of the range.
    const std::string counted =
        Output("compare -metric AE -fuzz 10% '" + old.string() + "' '" + now.string() + "' '" +
               (artefacts / (std::string("diff-") + run + ".png")).string() + "'");
    const double differing = std::atof(counted.c_str());
    EXPECT_LT(differing, 1280 * 720 * 0.005) << counted;
  }
}

}  // namespace
