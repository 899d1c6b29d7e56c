#pragma once
// What the fuzz tests share: how many inputs a run makes and from which seed
// (ZORVANE_FUZZ_RUNS, ZORVANE_FUZZ_SEED repeat a run), a mutator that turns
// the game's own data files into near misses (bytes flipped, inserted,
// deleted, repeated; field separators, line ends and extreme numbers put
// in), random bytes, and a temporary game folder to load them from.
//
// A loader under fuzzing may refuse an input only with the error it
// documents; anything else (another exception, a crash, a finding of the
// sanitizers in the sanitizer build) fails the test, and the input is kept
// in the test's folder as "fuzz-failure-<name>" so it can be looked at.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace fuzz {

// ZORVANE_FUZZ_RUNS, or `normal` when it is not set.
int Runs(int normal);
// The generator of a run: ZORVANE_FUZZ_SEED, or a fixed seed.
std::mt19937 Random();
uint32_t Seed();

// One to eight mutations of `bytes`; the result stays below `most` bytes.
std::string Mutate(std::string bytes, std::mt19937& random, std::size_t most = 64 * 1024);
// Up to `most` random bytes.
std::string RandomBytes(std::mt19937& random, std::size_t most);
// A number from 0 to n - 1.
inline std::size_t Below(std::mt19937& random, std::size_t n) { return n == 0 ? 0 : random() % n; }

std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& bytes);

// Keeps a failing input and says how to repeat the run.
std::string Failure(const std::string& name, int run, const std::string& input,
                    const std::string& what);

// A fresh temporary folder that is the current folder during a test, filled
// with the files of the assembled game folder whose names pass `wanted`.
class FuzzFolder : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Copies the game folder's files of these extensions (".txw", ".bmp", ...).
  void CopyGameFiles(const std::vector<std::string>& extensions);

  std::filesystem::path folder_;

 private:
  std::filesystem::path previous_;
};

}  // namespace fuzz
