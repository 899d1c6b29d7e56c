// The main loop: one pass per frame. Each pass does the work of the current
// mode (keys, camera motion, engine polling, the pointer and its clicks),
// draws the frame when the picture would change (otherwise it waits for the
// next event or frame time, so a game at rest costs next to nothing),
// writes the heartbeat and lets the window deliver its events. The modes
// are 0 free view, 1 board cursor, 2 menu, 3 engine thinking.

#include <chrono>
#include <iostream>

#include "input/mouse.h"
#include "menu/menu.h"
#include "platform/clock.h"
#include "shell/form.h"
#include "shell/key_codes.h"
#include "shell/stop_signals.h"
#include "text/text.h"

int Form1::MainLoop() {
  try {
    for (;;) Pass();
  } catch (const ShellEnded& end) {
    FinishShutdown();
    return end.Status;
  } catch (const std::exception& e) {
    return EndAfterError(e.what());
  }
}

int Form1::EndAfterError(const std::string& what) {
  // An error in a pass must not leave the engine programs running: log it,
  // shut down as "ExitZorvane" would, and tell the user.
  Log("!Fehler: " + what);
  std::cerr << "zorvane: " << what << "\n";
  try {
    FinishShutdown();
  } catch (const std::exception& e) {
    std::cerr << "zorvane: " << e.what() << "\n";
  }
  return 1;
}

void Form1::Pass() {
  retiredMenus_.clear();
  if (StopRequested()) Beenden();
  // The engine programs: their exchanges a step further, none waited for.
  Spieler1.Engine->Advance();
  Spieler2.Engine->Advance();
  CheckEngines();
  PartDone("engine links");
  PollMouse();
  const auto now = std::chrono::steady_clock::now();
  passSeconds_ = lastPass_ ? std::chrono::duration<float>(now - *lastPass_).count() : 0.0f;
  lastPass_ = now;
  ModeWork(Mode);
  PartDone("game flow");
  ModeInput();
  PartDone("input");
  // Moving figures change the picture every pass; otherwise the state of
  // what is shown tells. The state taken before drawing counts as drawn: a
  // change the drawing itself makes (a scene ending) draws once more.
  const ScreenState screen = Screen();
  const bool busy = AnyFigureBusy();
  if (DrawEveryPass || busy || !drawnScreen_ || screen != *drawnScreen_) {
    DrawScene();
    drawnScreen_ = screen;
  } else {
    ++passesAtRest_;
    platform_.WaitForNextFrame();
    PartDone("waiting for the next frame");
  }
  restShown_ = !busy && !AnyFigureBusy();
  // While an engine thinks, the log shows once a second that frames go on:
  // those drawn and those that kept the last picture.
  if (Mode == 3 && zv::MonotonicSeconds() >= nextFrameLog_) {
    Log("Frames " + zv::NumText(frames_ + passesAtRest_) + " (" + zv::NumText(passesAtRest_) +
        " kept the last picture)");
    nextFrameLog_ = zv::MonotonicSeconds() + 1;
  }
  Beat.WriteHeartbeat(zv::SecondsSinceMidnight());
  PartDone("log and heartbeat");
  PumpEvents();
  PartDone("window events");
}

void Form1::PumpEvents() {
  WindowEvent event;
  bool close = false;
  while (platform_.PollEvent(event)) {
    ScreenChanged();  // keys, a window shown again or resized, the focus
    if (event.type == WindowEventType::KeyDown) KeyDown(event.keyCode, event.shift);
    if (event.type == WindowEventType::Close) close = true;
  }
  if (close) ExecuteCommand("ExitZorvane");
}

void Form1::KeyDown(int keyCode, int shift) {
  ScreenChanged();
  Keys.AddKey(keyCode, shift);
}

void Form1::ModeWork(int16_t m) {
  int16_t shift = 0;
  if (m == 0 || m == 1) {
    if (!ReturnMenu.empty()) {
      std::string command = ReturnMenu;
      ReturnMenu.clear();
      ExecuteCommand(command);
      return;
    }
    if (View.MouseCamera) View.EdgeTurn(MouseX(), MouseY(), passSeconds_);
    if (Replay.Active()) {
      Mode = 0;  // no board cursor while a game is replayed
      ReplayWork();
      return;
    }
    if (AnyFigureBusy()) return;  // keys wait until the figures are done
    int key = KeyCodeOf(Keys.Inkey(shift));
    // The computer's turn starts its engine, once the keys waiting (such as
    // the Enter of the engine's last move) have been taken and the board
    // with every figure at rest has been shown: that frame is drawn in full
    // (the figure that came to rest joins the kept backdrop) and gets the
    // processors to itself, not shared with an engine program beginning its
    // search.
    if (key == 0 && ComputerToMove() && restShown_) {
      StartEngineMove();
      return;
    }
    View.Travel(GameSpeed);
    if (HistoryKey(key, shift)) return;
    if (Mode != 0)
      BoardCursorKey(key, shift);
    else
      FreeViewKey(key, shift);
  } else if (m == 2) {
    int key = KeyCodeOf(Keys.Inkey(shift));
    MenuKey(key, shift);
  } else if (m == 3) {
    EngineThinkingWork();
  }
}

void Form1::MenuKey(int key, int16_t shift) {
  if (PromotionKey(key)) return;
  switch (key) {
    case kKeyEscape:
      CurrentMenu().Cancel();
      return;
    case kKeyEnter:
      CurrentMenu().Enter();
      return;
    case kKeyUp:
      CurrentMenu().MoveFocus(-1);
      return;
    case kKeyDown:
      CurrentMenu().MoveFocus(1);
      return;
    case kKeyTab:
      CurrentMenu().MoveFocus((shift & kShiftBit) ? -1 : 1);
      return;
    case kKeyLeft:
      CurrentMenu().StepFocused(-1);
      return;
    case kKeyRight:
      CurrentMenu().StepFocused(1);
      return;
    default:
      return;  // other keys are dropped
  }
}

void Form1::ShowMenuAgain() {
  // A menu shown again starts without a focus, so Enter runs its standard
  // command as its footer says.
  if (Menu) Menu->ClearFocus();
  Mode = 2;
}

void Form1::FreeViewKey(int key, int16_t shift) {
  switch (key) {
    case 0:
      return;
    case kKeyEscape:
      ExecuteCommand("SetMenu_Exit");  // a small menu: the board stays in view behind it
      Mode = 2;
      return;
    case kKeyHome:
      ExecuteCommand("SetViewCurrentSide");
      return;
    case kKeySpace:
      Mode = 1;
      return;
    case kKeyM:
      ShowMenuAgain();
      return;
    case kKeyF1:
      ExecuteCommand("SetMenu_QuickHelp");
      return;
    case kKeyTab:
      computerPaused_ = false;
      StartEngineMove();
      return;
    case kKeyW:
      ExecuteCommand("SetViewWhite");
      return;
    case kKeyB:
      ExecuteCommand("SetViewBlack");
      return;
    default:
      View.CameraKey(key, shift, GameSpeed);
  }
}

void Form1::BoardCursorKey(int key, int16_t) {
  switch (key) {
    case kKeyEscape:
      Mode = 0;
      Cursor.HasSelection = false;
      return;
    case kKeyLeft:
      Cursor.X = static_cast<int16_t>((Cursor.X + 7) % 8);
      return;
    case kKeyRight:
      Cursor.X = static_cast<int16_t>((Cursor.X + 1) % 8);
      return;
    case kKeyUp:
      Cursor.Y = static_cast<int16_t>((Cursor.Y + 1) % 8);
      return;
    case kKeyDown:
      Cursor.Y = static_cast<int16_t>((Cursor.Y + 7) % 8);
      return;
    case kKeyTab:
      computerPaused_ = false;
      StartEngineMove();
      return;
    case kKeyHome:
      ExecuteCommand("SetViewCurrentSide");
      return;
    case kKeyEnter:
      EnterOnBoard();
      return;
    case kKeySpace:
      Mode = 0;
      return;
    case kKeyM:
      ShowMenuAgain();
      return;
    default:
      return;
  }
}
