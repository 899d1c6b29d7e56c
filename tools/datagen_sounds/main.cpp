// zv_datagen_sounds OUTPUT_DIR: writes every sound effect of the game.
#include <cstdio>
#include <exception>

#include "tools/datagen_sounds/sounds.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
    return 2;
  }
  try {
    datagen::WriteSounds(argv[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zv_datagen_sounds: %s\n", e.what());
    return 1;
  }
  return 0;
}
