// The main of an engine program: the host's start-up and idle loop, or,
// with "--bench", the timing of the program's search.
#pragma once

#include "engines/board/search_module.h"

namespace zv::engines {

// argv[1..] joined with blanks is the argument text (the game may pass it as
// one argument or split at its blanks). Exit status 0 after a normal end, 1
// when the program could not play (the bridge lost its external engine), 2
// when it cannot start.
int RunEngineProgram(int argc, char** argv, SearchModule& search, const char* programName);

// "--bench [DEPTH]": FindMove from a fixed set of positions at depths 1 to
// DEPTH (default 4), with the time and the positions looked at per second.
int RunBenchmark(SearchModule& search, const char* programName, int maxDepth);

// "--bench-idle [SECONDS]": the processor share of this program (started
// again from `programPath`, argv[0]) left idle in a temporary game folder,
// released and then held, SECONDS (default 5) each; then how fast it
// acknowledges a hold when idle and how fast a deep search stops on a hold.
int RunIdleBenchmark(const char* programName, const char* programPath, double seconds);

}  // namespace zv::engines
