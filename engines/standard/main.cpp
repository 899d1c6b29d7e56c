// The Standard engine program.
#include "engines/standard/standard_search.h"
#include "engines/host/engine_program.h"

// Runs the shared engine host around one StandardSearch, under the name "standard".
int main(int argc, char** argv) {
  zv::engines::StandardSearch search;
  return zv::engines::RunEngineProgram(argc, argv, search, "standard");
}
