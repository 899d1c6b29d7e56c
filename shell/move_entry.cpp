// Moves entered on the board, by keys, mouse or engine: selecting a piece of
// the side to move, asking the rules object, and starting the animations of
// every figure the move involves.

#include <random>

#include "chess/engine.h"
#include "figures/move_script.h"
#include "input/mouse.h"
#include "platform/record_file.h"
#include "shell/form.h"
#include "shell/key_codes.h"
#include "text/text.h"

namespace {

bool OnBoard(int x, int y) { return x >= 0 && x < 8 && y >= 0 && y < 8; }

int Sign(int v) { return (v > 0) - (v < 0); }

std::string SquareName(int x, int y) {
  return std::string(1, static_cast<char>('a' + x)) + static_cast<char>('1' + y);
}


}  // namespace

void Form1::EnterOnBoard() {
  CheckGameEnd();
  if (Engine->GameOver()) return;  // the end menu again, nothing selected
  if (HasSelection) {
    if (Engine->Erlaubt(SelectedX, SelectedY, CursorX, CursorY))
      PlayMove(SelectedX, SelectedY, CursorX, CursorY);
    HasSelection = false;
  } else if (OnBoard(CursorX, CursorY) && Displayed[CursorX][CursorY] != 0 &&
             Sign(Displayed[CursorX][CursorY]) == SideToMove) {
    HasSelection = true;
    SelectedX = CursorX;
    SelectedY = CursorY;
    Engine->GetField(Displayed, DisplayedRoch, DisplayedEnpass);
  }
}

void Form1::PlayMove(int16_t fx, int16_t fy, int16_t tx, int16_t ty) {
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 8; ++y) Records.At(x, y).Ready = false;
  std::vector<int16_t> changed;
  int16_t moveVal = 0;
  Engine->DoMove(fx, fy, tx, ty, changed, moveVal);
  Log("Move " + SquareName(fx, fy) + SquareName(tx, ty));
  SideToMove = static_cast<int16_t>(-SideToMove);
  // The move's variant number, uniform in 0..31999.
  int16_t number = static_cast<int16_t>(std::uniform_int_distribution<int>(0, 31999)(Random));
  const zv::SquareTable& b = Displayed;  // still the position before the move
  for (std::size_t i = 0; i + 1 < changed.size(); i += 2) {
    int16_t x = changed[i], y = changed[i + 1];
    if (!OnBoard(x, y)) continue;
    zv::AnimationRecord& r = Records.At(x, y);
    r.Recalc = true;
    r.Number = number;
    r.Fortschritt = 0;
    r.SubState = 0;
    r.Mode = zv::kModeAtRest;
    r.Commands = "stand";
    if (b[x][y] == 0) continue;
    if (moveVal == zv::kCastlingMove) {
      r.Mode = zv::kModeCastling;
      if (x == 0) r.Commands = zv::BuildMoveScript(0, y, 3, y, b[x][y], 0, 0, 1);
      if (x == 7) r.Commands = zv::BuildMoveScript(7, y, 5, y, b[x][y], 0, 0, 1);
    } else {
      r.Mode = zv::kModeVictim;
    }
  }
  int16_t mover = b[fx][fy];
  zv::AnimationRecord& m = Records.At(fx, fy);
  m.Mode = moveVal;
  m.PartnerX = tx;
  m.PartnerY = moveVal == zv::kEnPassantMove ? fy : ty;
  m.Commands = zv::BuildMoveScript(fx, fy, tx, ty, mover, b[tx][ty], 0, 0);
  if (b[tx][ty] != 0 || moveVal == zv::kEnPassantMove) {
    int16_t vy = moveVal == zv::kEnPassantMove ? fy : ty;
    zv::AnimationRecord& v = Records.At(tx, vy);
    v.Fortschritt = 0;
    v.Mode = zv::kModeVictim;
    v.PartnerX = fx;
    v.PartnerY = fy;
    v.Commands = zv::BuildMoveScript(tx, ty, fx, fy, b[tx][ty], mover, 1, 0);
  }
  if (moveVal == zv::kCastlingMove) {
    int16_t rookX = tx == 2 ? 0 : 7, rookTo = tx == 2 ? 3 : 5;
    m.PartnerX = rookX;
    m.PartnerY = fy;
    zv::AnimationRecord& rook = Records.At(rookX, fy);
    rook.PartnerX = 4;
    rook.PartnerY = fy;
    rook.Mode = zv::kModeCastling;
    rook.Commands = zv::BuildMoveScript(rookX, fy, rookTo, ty, b[rookX][fy], 0, 0, 1);
  }
}

void Form1::EngineThinkingWork() {
  EngineLink& link = *CurrentPlayer().Engine;
  if (link.MoveSearchCompleted()) {
    EngineMoveArrived();
    return;
  }
  int16_t shift = 0;
  int key = KeyCodeOf(Inkey(shift));
  if (key == kKeyEscape) {
    link.AbordMoveSearch();
    Mode = 0;
  } else if (key == kKeyTab) {
    link.AbordMoveSearch();
    if (shift != 0) {
      Mode = 0;
    } else {
      link.GetField(Displayed, DisplayedRoch, DisplayedEnpass);
      link.StartMoveSearch();
    }
    if (!link.Searching()) Mode = 0;
  }
}

void Form1::EngineMoveArrived() {
  EngineLink& link = *CurrentPlayer().Engine;
  HasSelection = true;
  Mode = 1;
  TheMouse().ClearMoved();
  // Only the twelve bits of a move number count, so a garbled answer
  // still names squares on the board (and the rules object refuses it).
  int m = static_cast<uint16_t>(link.FoundMove()) & 4095;
  SelectedX = static_cast<int16_t>(m / 512);
  SelectedY = static_cast<int16_t>((m / 64) % 8);
  CursorX = static_cast<int16_t>((m / 8) % 8);
  CursorY = static_cast<int16_t>(m % 8);
  KeyDown(kKeyEnter, 0);
  zv::RecordFile answer;
  if (answer.Open("eng_out_" + zv::NumText(SideToMove) + ".dat")) {
    answer.PutCharAt(1, '0');
    answer.Close();
  }
  link.AbordMoveSearch();
}

void Form1::MouseMoveEntry() {
  MouseInput& mouse = TheMouse();
  if (ClickCount() > 0) {
    float x = 0, y = 0;
    int16_t isDouble = 0, button = 0;
    NextClick(x, y, isDouble, button);
    if (!MouseMoves) return;  // clicks on the board enter no moves then
    PickedSquare s = PickSquare(x, y);
    CursorX = s.OnBoard() ? s.Column : -1;
    CursorY = s.OnBoard() ? s.Row : CursorY;
    if (s.OnBoard()) KeyDown(kKeyEnter, 0);
  } else if (mouse.Moved()) {
    mouse.ClearMoved();
    if (!MouseMoves) return;
    PickedSquare s = PickSquare(mouse.CursorX(), -mouse.CursorY());
    CursorX = s.OnBoard() ? s.Column : 0;
    CursorY = s.OnBoard() ? s.Row : 0;
  }
}
