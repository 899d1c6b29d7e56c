// zv_datagen_textures OUTPUT_DIR: writes every texture and menu picture.
#include <cstdio>
#include <exception>

#include "tools/datagen_textures/textures.h"

int main(int argc, char** argv) {
  // Exactly one argument, the output folder, is accepted; anything else prints usage and exits
  // with 2.
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
    return 2;
  }
  const std::string dir = argv[1];
  // An exception from any generator skips the remaining ones, prints its message and exits with 1.
  try {
    datagen::WriteColourTextures(dir);
    datagen::WriteSquareTextures(dir);
    datagen::WriteGroundTextures(dir);
    datagen::WriteWallTextures(dir);
    datagen::WriteMenuPictures(dir);
    datagen::WriteTitlePictures(dir);
    datagen::WriteSkyTexture(dir);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zv_datagen_textures: %s\n", e.what());
    return 1;
  }
  return 0;
}
