/*
 * Keeps one animation record per square and drives them through a move's scene. StartMove resets
 * the records of the squares a move changes and gives the mover, its victim or the castling rook a
 * script built on the position before the move. Draw then hands each occupied square's record to
 * the owning army frame by frame, and AfterDraw reports when a scene ends. AnyBusy tells whether
 * any shown figure is still not at rest, and Reset drops every record for a fresh start.
 */
#include "shell/board_figures.h"

#include <cstdlib>

#include "figures/move_script.h"

void BoardFigures::Reset() {
  Records = zv::AnimationRecords();
  Records.MarkAllForRebuild();
}

void BoardFigures::StartMove(const zv::SquareTable& b, const zv::PlayedMove& move) {
  const int16_t fx = move.move.x, fy = move.move.y, tx = move.move.zx, ty = move.move.zy;
  const int16_t moveVal = move.MoveVal();
  // Clears Ready on all 64 records, not only on the squares the move changes.
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 8; ++y) Records.At(x, y).Ready = false;
  // The move's variant number, uniform in 0..31999.
  const int16_t number = static_cast<int16_t>(std::uniform_int_distribution<int>(0, 31999)(Random));
  const std::vector<int16_t> changed = move.Changed();
  // Changed() is read as flat (x, y) pairs; a trailing odd value is ignored by the i + 1 bound.
  for (std::size_t i = 0; i + 1 < changed.size(); i += 2) {
    int16_t x = changed[i], y = changed[i + 1];
    if (!zv::OnBoard(x, y)) continue;
    zv::AnimationRecord& r = Records.At(x, y);
    r.Recalc = true;
    r.Number = number;
    r.Fortschritt = 0;
    r.SubState = 0;
    r.Mode = zv::kModeAtRest;
    r.Commands = "stand";
    // An empty changed square stays at rest with the stand script. An occupied one becomes a
    // victim, or under castling a castling figure, and only the corner rooks (x 0 or 7) get a
    // script, to column 3 or 5.
    if (b[x][y] == 0) continue;
    if (moveVal == zv::kCastlingMove) {
      r.Mode = zv::kModeCastling;
      if (x == 0) r.Commands = zv::BuildMoveScript(0, y, 3, y, b[x][y], 0, 0, 1);
      if (x == 7) r.Commands = zv::BuildMoveScript(7, y, 5, y, b[x][y], 0, 0, 1);
    } else {
      r.Mode = zv::kModeVictim;
    }
  }
  if (!zv::OnBoard(fx, fy) || !zv::OnBoard(tx, ty)) return;
  const int16_t mover = b[fx][fy];
  zv::AnimationRecord& m = Records.At(fx, fy);
  // The mover's mode is the move's own value. Under en passant the captured pawn stands beside the
  // target on the mover's starting row, so partner and victim use fy.
  m.Mode = moveVal;
  m.PartnerX = tx;
  m.PartnerY = moveVal == zv::kEnPassantMove ? fy : ty;
  m.Commands = zv::BuildMoveScript(fx, fy, tx, ty, mover, b[tx][ty], 0, 0);
  if (b[tx][ty] != 0 || moveVal == zv::kEnPassantMove) {
    const int16_t vy = moveVal == zv::kEnPassantMove ? fy : ty;
    zv::AnimationRecord& v = Records.At(tx, vy);
    v.Fortschritt = 0;
    v.Mode = zv::kModeVictim;
    v.PartnerX = fx;
    v.PartnerY = fy;
    v.Commands = zv::BuildMoveScript(tx, ty, fx, fy, b[tx][ty], mover, 1, 0);
  }
  if (moveVal == zv::kCastlingMove) {
    // Example: king e1 to c1 has tx 2, so the rook goes from column 0 to 3; to g1 it goes from 7
    // to 5. The rook's partner is the king's column 4.
    const int16_t rookX = tx == 2 ? 0 : 7, rookTo = tx == 2 ? 3 : 5;
    m.PartnerX = rookX;
    m.PartnerY = fy;
    zv::AnimationRecord& rook = Records.At(rookX, fy);
    rook.PartnerX = 4;
    rook.PartnerY = fy;
    rook.Mode = zv::kModeCastling;
    rook.Commands = zv::BuildMoveScript(rookX, fy, rookTo, ty, b[rookX][fy], 0, 0, 1);
  }
}

bool BoardFigures::AnyBusy(const zv::SquareTable& shown) const {
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 8; ++y)
      if (shown[x][y] != 0 && Records.At(x, y).Mode != zv::kModeAtRest) return true;
  return false;
}

bool BoardFigures::Draw(const zv::SquareTable& shown, Army* white, Army* black,
                        const std::function<void()>& betweenGroups) {
  // The figures at rest come first and the moving ones after, each group in
  // square order. A record at rest touches no other square, so drawing the
  // groups apart changes nothing in how the records advance.
  bool moving[8][8];
  for (int16_t x = 0; x < 8; ++x)
    for (int16_t y = 0; y < 8; ++y) moving[x][y] = Records.At(x, y).Mode != zv::kModeAtRest;
  bool moveFinished = false;
  for (bool group : {false, true}) {
    if (group && betweenGroups) betweenGroups();
    for (int16_t x = 0; x < 8; ++x) {
      for (int16_t y = 0; y < 8; ++y) {
        const int16_t code = shown[x][y];
        if (code == 0 || moving[x][y] != group) continue;
        Records.BeforeDraw(x, y);
        // Negative codes are Black's pieces and positive ones White's; the army gets the piece
        // type as the absolute value and its colour as code > 0.
        Army* owner = code < 1 ? black : white;
        bool ready = true;  // a side without an army finishes each step at once
        if (owner)
          ready = owner->Draw(static_cast<int16_t>(std::abs(code)), code > 0, Records.At(x, y), x, y);
        // Drawing goes on after a finished scene, so every figure of the frame still advances.
        if (Records.AfterDraw(x, y, ready)) moveFinished = true;
      }
    }
  }
  return moveFinished;
}
