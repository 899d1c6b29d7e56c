// The bridge program: an engine program towards the game, played by an
// external UCI engine. Its name picks the engine: "stockfish" reads
// "stockfish.uci" beside it.
#include <cstdio>
#include <filesystem>
#include <string>

#include "engines/host/engine_program.h"
#include "engines/uci_bridge/uci_bridge.h"

namespace {

// The path the program was started under, as a file that exists: the game
// starts it by its bare name from inside its folder.
std::string ProgramPath(const std::string& argv0) {
  namespace fs = std::filesystem;
  if (argv0.find('/') != std::string::npos || fs::exists(argv0)) return argv0;
  std::error_code failed;
  const fs::path self = fs::read_symlink("/proc/self/exe", failed);
  return failed ? argv0 : (self.parent_path() / argv0).string();
}

}  // namespace

int main(int argc, char** argv) {
  const std::string program = ProgramPath(argc > 0 ? argv[0] : "stockfish");
  const std::string name = std::filesystem::path(program).filename().string();
  if (argc >= 2 && std::string(argv[1]) == "--bench") {
    std::fprintf(stderr, "%s: a bridge has no search of its own to time (try --bench-idle)\n", name.c_str());
    return 2;
  }
  zv::engines::UciBridge search(zv::engines::UciConfigPath(program));
  return zv::engines::RunEngineProgram(argc, argv, search, name.c_str());
}
