#pragma once
// The game's speed benchmark: the whole game (board, both armies, the
// main loop) in a 1280x720 window with the frame cap off, first with all
// 32 figures at rest, then with the camera turning a little every frame (so
// that every frame draws everything), then through a scripted opening with
// quiet moves, castling, a capture and an en passant, played with a fixed
// seed. Prints
//   frames per second (at rest): X
//   frames per second (capture scene): Y
//   frames per second (camera turning): Z
//   processor milliseconds per frame (at rest): W
// and returns the process status.

#include <iosfwd>

int RunGameBench(std::ostream& out);
