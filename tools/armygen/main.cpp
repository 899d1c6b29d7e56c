// zv_armygen: writes the four army data files of the game ("human-human.dat",
// "human-ridu.dat", "ridu-human.dat", "ridu-ridu.dat") into a folder. The
// output depends on nothing but this program, so every build makes the same
// files.
//
//   zv_armygen FOLDER
#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <string>

#include "tools/armygen/army_set.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: zv_armygen FOLDER\n";
    return 2;
  }
  const std::string folder = argv[1];
  try {
    for (const char* own : {"human", "ridu"})
      for (const char* opposing : {"human", "ridu"}) {
        const std::string name = std::string(own) + "-" + opposing + ".dat";
        const std::string path = folder + "/" + name;
        const std::string temporary = path + ".part";
        {
          std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
          out << armygen::MakeArmyDataFile(own, opposing);
          if (!out.flush()) {
            std::cerr << "zv_armygen: cannot write " << temporary << "\n";
            return 1;
          }
        }
        // Replace the old file only once the new one is complete.
        if (std::rename(temporary.c_str(), path.c_str()) != 0) {
          std::cerr << "zv_armygen: cannot rename " << temporary << " to " << path << "\n";
          return 1;
        }
      }
  } catch (const std::exception& e) {
    std::cerr << "zv_armygen: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
