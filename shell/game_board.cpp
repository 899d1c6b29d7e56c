#include "shell/game_board.h"

// Until the 3D board is available the shell keeps the chosen indices.
struct GameBoard::Impl {
  int16_t white = 0, black = 0, ground = 0, border = 0;
};

GameBoard::GameBoard() : impl_(std::make_unique<Impl>()) {}
GameBoard::~GameBoard() = default;

void GameBoard::SetColorsByIndex(int16_t white, int16_t black, int16_t ground, int16_t border) {
  if (white >= 0) impl_->white = white;
  if (black >= 0) impl_->black = black;
  if (ground >= 0) impl_->ground = ground;
  if (border >= 0) impl_->border = border;
}

int16_t GameBoard::WhiteIndex() const { return impl_->white; }
int16_t GameBoard::BlackIndex() const { return impl_->black; }
int16_t GameBoard::GroundIndex() const { return impl_->ground; }
int16_t GameBoard::BorderIndex() const { return impl_->border; }
void GameBoard::Draw() {}
