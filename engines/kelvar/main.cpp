// The Kelvar engine program.
#include "engines/kelvar/kelvar_search.h"
#include "engines/host/engine_program.h"

// Runs the shared engine host around one KelvarSearch, under the name "kelvar".
int main(int argc, char** argv) {
  zv::engines::KelvarSearch search;
  return zv::engines::RunEngineProgram(argc, argv, search, "kelvar");
}
