// zv_datagen_icon FOLDER SIZE...: writes FOLDER/SIZExSIZE/apps/zorvane.png
// for each size, the layout of an icon theme such as hicolor.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>

#include "platform/png_file.h"
#include "tools/datagen_icon/icon.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: zv_datagen_icon FOLDER SIZE...\n");
    return 2;
  }
  try {
    for (int i = 2; i < argc; ++i) {
      // atoi gives 0 for text that is not a number, which the range check then rejects.
      const int size = std::atoi(argv[i]);
      // The first bad size stops the run with code 2, after the icons of earlier sizes are
      // written.
      if (size < 16 || size > 1024) {
        std::fprintf(stderr, "zv_datagen_icon: size %s is not 16 to 1024\n", argv[i]);
        return 2;
      }
      const std::string edge = std::to_string(size);
      const std::filesystem::path folder = std::filesystem::path(argv[1]) / (edge + "x" + edge) / "apps";
      // create_directories does not fail when the folder already exists, so reruns into the same
      // FOLDER pass this step.
      std::filesystem::create_directories(folder);
      WritePngFile((folder / "zorvane.png").string(), datagen::DrawIcon(size), true);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zv_datagen_icon: %s\n", e.what());
    return 1;
  }
  return 0;
}
