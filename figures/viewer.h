#pragma once
// The figure viewer: pictures of an army's figures and animations drawn with
// the game's own code, to look at while the army data files are made.
//
//   zorvane --pose-sheet NAME OUT.png
//       the stand pose of all six piece types, White's row above Black's,
//       as the army combination NAME ("human-ridu": White Human, Black
//       Ridu) puts them on the board
//   zorvane --strip NAME SCRIPT OUT.png
//       frames of one move script played as in the game, left to right;
//       SCRIPT may start with a piece letter and ":" ("K:rochade(1)"),
//       else the pawn plays it
//
// NAME is the army data set in the current folder (NAME + ".dat"); its first
// word ("human" or "ridu", before the "-") names the army class. Both draw
// on TheDevice(), which the caller has opened, and leave the device's
// picture as it is.
#include <string>
#include <vector>

#include "platform/image.h"

namespace zv {

// Pixel positions (in the pose sheet of the given size) of the figures'
// bodies: entry (figur - 1) for White, 6 + (figur - 1) for Black.
struct SheetSpot {
  int x, y;
};
std::vector<SheetSpot> PoseSheetSpots(int width, int height);

// The pose sheet: twice the device's height, White's row in the upper half.
// White's figures come from the data set NAME, Black's from the opposing
// army's data set ("ridu-human" for "human-ridu"), or from NAME too when
// the folder has no such set.
Image RenderPoseSheet(const std::string& name);

// Every piece type of the data set NAME seen as the player sees it from the
// game's view of its side (from behind and above, White's row from White's
// view, Black's from Black's), each alone, near and in the middle of a cell a
// third of the device's picture wide and as high: six cells a row, White's
// row above Black's.
Image RenderPieceSheet(const std::string& name);

// A capture as the game plays it: White's piece `attacker` (1..6) of the
// data set NAME takes Black's piece `victim` (1..5, of the opposing army's
// set) from the square beside it, the move's variant chosen by `number`.
// `cells` frames from the victim's second blow to the end of the move, side
// by side, each a third of the device's picture wide and as high, seen from
// the side and above, on a dark floor with the squares' edges.
Image RenderCapture(const std::string& name, int attacker, int victim, int number, int cells = 6);

// Up to `cells` frames of the script, side by side, each a third of the
// device's picture in width and height.
Image RenderStrip(const std::string& name, const std::string& script, int cells = 8);

// The command-line tools: write the picture as a PNG file; 0 on success,
// else 1 after a message on standard error.
int RunPoseSheet(const std::string& name, const std::string& outFile);
int RunStrip(const std::string& name, const std::string& script, const std::string& outFile);

}  // namespace zv
