#pragma once
// A scratch game folder for tests that read army data files: made fresh for
// each test, entered as the current folder, removed afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace zv {

class GameFolderTest : public ::testing::Test {
protected:
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    folder_ = std::filesystem::temp_directory_path() /
              ("zv-figures-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    std::filesystem::current_path(folder_);
  }
  void TearDown() override {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(folder_);
  }
  static void WriteFile(const std::string& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
  }
  // The smallest file the sound loader accepts as a WAV file.
  static void WriteWav(const std::string& name) {
    WriteFile(name, std::string("RIFF\x24\0\0\0WAVEfmt ", 16) + std::string(28, '\0'));
  }
  std::filesystem::path folder_;

private:
  std::filesystem::path previous_;
};

}  // namespace zv
