// The main of an engine program: the host's start-up and idle loop, or,
// with "--bench", the timing of the program's search.
#pragma once

#include "engines/board/search_module.h"

namespace zv::engines {

// argv[1..] joined with blanks is the argument text (the game may pass it as
// one argument or split at its blanks). Exit status 0 after a normal end, 2
// when the program cannot start.
int RunEngineProgram(int argc, char** argv, SearchModule& search, const char* programName);

// "--bench [DEPTH]": FindMove from a fixed set of positions at depths 1 to
// DEPTH (default 4), with the time and the positions looked at per second.
int RunBenchmark(SearchModule& search, const char* programName, int maxDepth);

// "--bench-idle [SECONDS]": the processor share of this program left idle in
// a temporary game folder, released and then held, SECONDS (default 5) each.
int RunIdleBenchmark(const char* programName, double seconds);

}  // namespace zv::engines
