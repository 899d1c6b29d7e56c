#pragma once
// The texture sets the generator writes into a folder, one function per set.
// Every writer throws std::runtime_error naming the file it could not write.

#include <string>

namespace datagen {

// The shared texture table: plain colours with a fine grain.
void WriteColourTextures(const std::string& dir);
// Light and dark squares: each picture spans the whole board.
void WriteSquareTextures(const std::string& dir);
// Ground around the board: stretched once over 14 x 14 squares.
void WriteGroundTextures(const std::string& dir);
// Walls: one upright tile, 2 squares wide and 4 high, repeated along a wall.
void WriteWallTextures(const std::string& dir);
// Buttons, slider, check box, list and text panel of the menus.
void WriteMenuPictures(const std::string& dir);
// Title banner and introduction picture.
void WriteTitlePictures(const std::string& dir);
// The sky dome: haze at the horizon, blue overhead.
void WriteSkyTexture(const std::string& dir);

}  // namespace datagen
