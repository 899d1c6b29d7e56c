#include "shell/game_board.h"

#include "render/spielfeld.h"

// The board is made at its first use, once the device that holds its
// textures is running.
struct GameBoard::Impl {
  std::unique_ptr<SpielFeld> board;
  SpielFeld& Board() {
    if (!board) board = std::make_unique<SpielFeld>();
    return *board;
  }
};

GameBoard::GameBoard() : impl_(std::make_unique<Impl>()) {}
GameBoard::~GameBoard() = default;

void GameBoard::SetColorsByIndex(int16_t white, int16_t black, int16_t ground, int16_t border) {
  impl_->Board().SetColorsByIndex(white, black, ground, border);
}

int16_t GameBoard::WhiteIndex() const { return impl_->Board().WhiteIndex(); }
int16_t GameBoard::BlackIndex() const { return impl_->Board().BlackIndex(); }
int16_t GameBoard::GroundIndex() const { return impl_->Board().GroundIndex(); }
int16_t GameBoard::BorderIndex() const { return impl_->Board().BorderIndex(); }
void GameBoard::Draw() { impl_->Board().Draw(); }
