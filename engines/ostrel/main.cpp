// The Ostrel engine program.
#include "engines/ostrel/ostrel_search.h"
#include "engines/host/engine_program.h"

// Runs the shared engine host around one OstrelSearch, under the name "ostrel".
int main(int argc, char** argv) {
  zv::engines::OstrelSearch search;
  return zv::engines::RunEngineProgram(argc, argv, search, "ostrel");
}
