#include "shell/game_folder.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

std::string ProgramFolder() {
  std::error_code error;
  std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return ".";
  return program.parent_path().string();
}

void EnterGameFolder(const std::string& folder) {
  std::error_code error;
  std::filesystem::current_path(folder, error);
  if (error)
    throw std::runtime_error(folder + ": cannot enter the game folder: " + error.message());
}
