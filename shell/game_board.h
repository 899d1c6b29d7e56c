#pragma once
// The board as the game shell uses it: drawn once per pass, its colours
// chosen by index from the board's texture lists ("whitesqr", "blacksqr",
// "groundsqr", "borderindex" in the menus). Keeps the board object itself out
// of the shell's headers.

#include <cstdint>
#include <memory>

class GameBoard {
 public:
  GameBoard();
  ~GameBoard();
  // -1 keeps a colour, any other index picks that line of the colour's list
  // file; an error names the file.
  void SetColorsByIndex(int16_t white, int16_t black, int16_t ground, int16_t border);
  int16_t WhiteIndex() const;
  int16_t BlackIndex() const;
  int16_t GroundIndex() const;
  int16_t BorderIndex() const;
  void Draw();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
