// Moves entered on the board, by keys, mouse or engine: selecting a piece of
// the side to move, asking the referee, and starting the scenes of every
// figure the move involves.

#include <exception>

#include "input/mouse.h"
#include "platform/record_file.h"
#include "platform/sound.h"
#include "shell/figure_picking.h"
#include "render/texture_table.h"
#include "shell/form.h"
#include "shell/key_codes.h"
#include "text/text.h"

namespace {

std::string SquareName(int x, int y) {
  return std::string(1, static_cast<char>('a' + x)) + static_cast<char>('1' + y);
}

}  // namespace

void Form1::EnterOnBoard() {
  if (Replay.Active()) return;  // a recorded game takes no moves
  CheckGameEnd();
  if (Game.GameOver()) return;  // the end menu again, nothing selected
  BoardCursor& c = Cursor;
  const bool engineMove = engineEntry_;
  engineEntry_ = false;
  if (c.HasSelection) {
    const bool sameSquare = c.X == c.SelectedX && c.Y == c.SelectedY;
    if (!sameSquare && Game.Allows(c.SelectedX, c.SelectedY, c.X, c.Y)) {
      if (!engineMove && Game.AsksPromotion(c.SelectedX, c.SelectedY, c.X, c.Y)) {
        AskPromotion(c.SelectedX, c.SelectedY, c.X, c.Y);  // the selection stays meanwhile
        return;
      }
      PlayMove(c.SelectedX, c.SelectedY, c.X, c.Y);
    } else if (!sameSquare && !engineMove && Game.IsPieceToMove(c.X, c.Y)) {
      // Another piece of the side to move: it becomes the selection.
      c.SelectedX = c.X;
      c.SelectedY = c.Y;
      return;
    } else if (!sameSquare && !engineMove) {
      // A square the piece cannot go to: a short sound, the selection stays.
      RefuseMove();
      return;
    }
    c.HasSelection = false;
  } else if (Game.IsPieceToMove(c.X, c.Y)) {
    c.HasSelection = true;
    c.SelectedX = c.X;
    c.SelectedY = c.Y;
  }
}

void Form1::PlayMove(int16_t fx, int16_t fy, int16_t tx, int16_t ty, int16_t promotion) {
  const zv::SquareTable before = Game.Shown();  // the scene starts from it
  if (!Game.Play(fx, fy, tx, ty, promotion)) return;
  Log("Move " + SquareName(fx, fy) + SquareName(tx, ty));
  computerPaused_ = false;
  Figures.StartMove(before, Game.Moves().back());
  KeepGame();
}

void Form1::RefuseMove() {
  if (!refusedLoaded_) {
    refusedLoaded_ = true;
    try {
      refused_ = LoadSound("refuse.wav");
    } catch (const std::exception& e) {
      Log(std::string("!Fehler: ") + e.what());  // silent from now on
    }
  }
  if (refused_) {
    refused_->SetVolume(Sound.VolumeLong());
    refused_->Play();
  }
}

void Form1::EngineThinkingWork() {
  EngineLink& link = *CurrentPlayer().Engine;
  if (link.MoveSearchCompleted()) {
    EngineMoveArrived();
    return;
  }
  if (!link.Searching()) {  // given up: the program could not go on
    Mode = 0;
    return;
  }
  int16_t shift = 0;
  int key = KeyCodeOf(Keys.Inkey(shift));
  if (HistoryKey(key, shift)) return;
  if (key == kKeyEscape) {
    link.AbordMoveSearch();
    Mode = 0;
    computerPaused_ = true;  // the side stays the computer's
  } else if (key == kKeyTab) {
    link.AbordMoveSearch();
    if (shift != 0) {
      Mode = 0;
    } else {
      link.GetField(Game.Shown(), Game.ShownCastling(), Game.ShownEnPassantFile(), Game.Rules());
      link.StartMoveSearch();
    }
    if (!link.Searching()) Mode = 0;
  }
}

void Form1::EngineMoveArrived() {
  EngineLink& link = *CurrentPlayer().Engine;
  Cursor.HasSelection = true;
  Mode = 1;
  TheMouse().ClearMoved();
  // Only the twelve bits of a move number count, so a garbled answer
  // still names squares on the board (and the referee refuses it).
  int m = static_cast<uint16_t>(link.FoundMove()) & 4095;
  Cursor.SelectedX = static_cast<int16_t>(m / 512);
  Cursor.SelectedY = static_cast<int16_t>((m / 64) % 8);
  Cursor.X = static_cast<int16_t>((m / 8) % 8);
  Cursor.Y = static_cast<int16_t>(m % 8);
  link.MoveTaken();
  link.AbordMoveSearch();
  // Played at once, as Enter on the board would: no key waiting in the
  // queue can move the cursor off the engine's squares first, and the
  // scene starts in this very frame.
  ScreenChanged();
  engineEntry_ = true;  // a move the referee refuses drops the selection
  EnterOnBoard();
}

void Form1::MouseMoveEntry() {
  MouseInput& mouse = TheMouse();
  if (ClickCount() > 0) {
    float x = 0, y = 0;
    int16_t isDouble = 0, button = 0;
    NextClick(x, y, isDouble, button);
    if (!MouseMoves) return;  // clicks on the board enter no moves then
    PickedSquare s = PickFigureOrSquare(View, x, y, Game.Shown(), ScreenAspect());
    Cursor.X = s.OnBoard() ? s.Column : -1;
    Cursor.Y = s.OnBoard() ? s.Row : Cursor.Y;
    if (s.OnBoard()) KeyDown(kKeyEnter, 0);
  } else if (mouse.Moved()) {
    mouse.ClearMoved();
    if (!MouseMoves) return;
    PickedSquare s =
        PickFigureOrSquare(View, mouse.CursorX(), -mouse.CursorY(), Game.Shown(), ScreenAspect());
    Cursor.X = s.OnBoard() ? s.Column : 0;
    Cursor.Y = s.OnBoard() ? s.Row : 0;
  }
}
