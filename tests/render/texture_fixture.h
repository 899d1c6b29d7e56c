#pragma once
// Loads the shared texture table from small one-colour bitmaps written to a
// scratch folder, on a null device, so tests can tell which texture a part
// was given by its file name. Restores the folder and device afterwards.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/bmp_file.h"
#include "platform/null_device.h"
#include "render/texture_table.h"

class SharedTexturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    previous_ = fs::current_path();
    folder_ = fs::temp_directory_path() /
              ("zv_textures_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder_);
    for (const char* name : {"gruen.bmp", "braun.bmp", "grau.bmp", "stdschwarz.bmp", "gelb.bmp",
                             "hblau.bmp", "rot.bmp", "hgruen.bmp", "stdweiss.bmp", "haut.bmp",
                             "gruenbraun.bmp"}) {
      WriteBmpFile((folder_ / name).string(), Image(2, 2, 0xFF808080u));
    }
    fs::current_path(folder_);
    SetDevice(&device_);
    LoadTextures();
  }

  void TearDown() override {
    ShutdownDirectX();
    SetDevice(nullptr);
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(folder_);
  }

  // The file name of an item's texture, or "" for none.
  static std::string NameOf(const TextureRef& texture) { return texture ? texture->Name() : ""; }

  NullDevice device_;
  std::filesystem::path previous_, folder_;
};
