#pragma once
// The benchmark of a game left alone: the whole game in a 1280x720 window
// with the frame cap on, first in the introduction menu, then on the board
// with all 32 figures at rest, each for `seconds` of wall time with nothing
// touched. Prints
//   processor share at rest (board): X%
//   processor share at rest (menu): Y%
// (the process's processor time, its rendering threads included, through
// the wall time, in percent of one core) and for each how many passes ran
// and how many of them drew a frame; returns the process status.

#include <iosfwd>

int RunIdleBench(double seconds, std::ostream& out);
