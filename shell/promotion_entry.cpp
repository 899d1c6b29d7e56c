// The choice of the piece a pawn becomes on its last rank under the standard
// rules: a small menu asks the player (buttons, or the keys Q, R, B and N);
// Enter takes a queen, Escape takes the move back, the pawn staying where it
// was. Under the game's own rules and for an engine's move a pawn always
// becomes a queen and nothing is asked.

#include "shell/form.h"
#include "shell/key_codes.h"

namespace {

// The piece a key names: Q, R, B or N.
std::optional<int16_t> PromotionPieceOfKey(int key) {
  switch (key) {
    case 'Q':
      return zv::kQueen;
    case 'R':
      return zv::kRook;
    case 'B':
      return zv::kBishop;
    case 'N':
      return zv::kKnight;
    default:
      return std::nullopt;
  }
}

}  // namespace

void Form1::AskPromotion(int16_t fx, int16_t fy, int16_t tx, int16_t ty) {
  promotion_ = PendingPromotion{fx, fy, tx, ty};
  ExecuteCommand("SetMenu_Promotion");
}

void Form1::Promote(const std::string& letter) {
  if (!promotion_) return;
  const PendingPromotion move = *promotion_;
  promotion_.reset();
  Cursor.HasSelection = false;
  Mode = 1;  // back to the board cursor the move was entered with
  const std::optional<int16_t> piece = letter.size() == 1 ? PromotionPieceOfKey(letter[0]) : std::nullopt;
  if (!piece) {
    Log("Promotion withdrawn");
    return;
  }
  PlayMove(move.FromX, move.FromY, move.ToX, move.ToY, *piece);
}

bool Form1::PromotionKey(int key) {
  if (!promotion_ || !PromotionPieceOfKey(key)) return false;
  ExecuteCommand(std::string("GameMode Promote_") + static_cast<char>(key));
  return true;
}
