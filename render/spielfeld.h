#pragma once
// SpielFeld: the 3D chessboard and its surroundings. 64 textured squares on
// the ground plane (square (c, r) covers c..c+1 in x and r..r+1 in z at
// height 0; (0, 0) is dark), a ground 3 units wider on every side just below
// them (left out under the board but for a rim along its edges), and four
// walls closing the ground in. The textures of light squares,
// dark squares, ground and walls are chosen by line index from the list files
// "whitefields.txt", "blackfields.txt", "grounds.txt" and "borders.txt".

#include <cstdint>
#include <string>
#include <vector>

#include "platform/texture.h"
#include "platform/vertex.h"
#include "render/field_collection.h"
#include "render/sky.h"

// How far the ground reaches in under the board's edges. An eye sees under
// an edge through the step down to the ground, at most (step) x (its
// distance from the edge) / (its height) deep: 0.18 from the lowest eye
// inside the walls.
constexpr float kGroundUnderBoard = 0.25f;

class SpielFeld {
 public:
  // Uses line 0 of each list file. Throws std::runtime_error when a list or
  // texture file cannot be read.
  SpielFeld();

  // An index of -1 keeps that list's current choice; any other value picks
  // that line. Throws std::runtime_error naming the file for a missing list
  // file, an index past its last line, or an unreadable texture; the board is
  // then left as it was.
  void SetColorsByIndex(int16_t W, int16_t S, int16_t G, int16_t B);
  int16_t WhiteIndex() const { return whiteIndex_; }
  int16_t BlackIndex() const { return blackIndex_; }
  int16_t GroundIndex() const { return groundIndex_; }
  int16_t BorderIndex() const { return borderIndex_; }

  // Loads the four textures (light squares, dark squares, ground, walls) at
  // 128x128 and rebuilds the surroundings.
  void SetField(const std::string& TW, const std::string& TS, const std::string& TG,
                const std::string& TB);

  void Draw() const;
  // The ground and the walls as one box (they hide the sky behind them).
  static RoomBox Room();

  // For tests: the square triangles (6 vertices per square) and textures.
  const std::vector<TexturedVertex>& LightSquares() const { return lightSquares_; }
  const std::vector<TexturedVertex>& DarkSquares() const { return darkSquares_; }
  const TextureRef& LightTexture() const { return lightTexture_; }
  const TextureRef& DarkTexture() const { return darkTexture_; }
  const TextureRef& GroundTexture() const { return groundTexture_; }
  const TextureRef& WallTexture() const { return wallTexture_; }
  const DrawFieldCollection& Surroundings() const { return surroundings_; }

 private:
  // Line `index` of `file` (counted from 0); -1 reads line `property`.
  static std::string ReadListLine(int16_t property, const std::string& file, int16_t index);

  std::vector<TexturedVertex> lightSquares_;
  std::vector<TexturedVertex> darkSquares_;
  TextureRef darkTexture_, lightTexture_, groundTexture_, wallTexture_;
  DrawFieldCollection surroundings_;
  int16_t whiteIndex_ = 0, blackIndex_ = 0, groundIndex_ = 0, borderIndex_ = 0;
};
