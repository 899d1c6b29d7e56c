#pragma once
// A fresh folder made current for one test (the game opens its data files by
// bare name from the current folder), removed again afterwards, with helpers
// that write the small picture and list files the tests need.

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/bmp_file.h"

class TempFolder {
 public:
  TempFolder() {
    char pattern[] = "/tmp/zv_graphics_XXXXXX";
    path_ = mkdtemp(pattern);
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(path_);
  }
  ~TempFolder() {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(path_);
  }

  // A picture of one colour (0xAARRGGBB).
  void Picture(const std::string& name, uint32_t color, int w = 4, int h = 4) const {
    WriteBmpFile(name, Image(w, h, color));
  }
  void Text(const std::string& name, const std::string& content) const {
    std::ofstream(name, std::ios::binary) << content;
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};
