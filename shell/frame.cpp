// Drawing one frame: the camera, the board, the figures, what the current
// mode shows (cursor marks, the menu panel or the search progress) and the
// mouse pointer.

#include "menu/menu.h"
#include "input/mouse.h"
#include "input/mouse_cursor.h"
#include "platform/device.h"
#include "render/texture_table.h"
#include "shell/form.h"
#include "text/text.h"

void Form1::DrawScene() {
  Device& device = TheDevice();
  ViewVector e = View.Eye(), d = View.ViewDirection();
  Vector3 eye = e, at = e + d;
  SetCamera(eye, at);
  device.SetTransform(TransformState::View, LookAtLH(eye, at, {0, 1, 0}));
  device.Clear(0xFF000000u, 1.0f);
  device.BeginScene();
  device.SetVertexFormat(VertexFormat::Textured);
  // The backdrop is the figures at rest and the board: while the camera and
  // they stay as they are, the device puts back their picture instead of
  // drawing them again. Figures go before the board, so that the board's
  // pixels behind them fail the depth test before they are shaded, which is
  // what a software rasteriser pays for.
  device.BeginBackdrop();
  DrawFigures([&] {
    Board->Draw();
    marks_.Coordinates().Draw();
    marks_.StateMarks(Game).Draw();
    if (ShowSymbols) symbols_.Discs(Game.Shown(), Figures.Records, d).Draw();
    if (!sky_) sky_ = std::make_unique<Sky>();
    sky_->Draw(eye);
    device.EndBackdrop();
  });
  int16_t hover = ModeDrawing();
  DrawPointer(hover);
  device.EndScene();
  if (FrameDrawn) FrameDrawn(++frames_);
  platform_.Present();
}

int16_t Form1::ModeDrawing() {
  int16_t previousMode = lastDrawnMode_;
  lastDrawnMode_ = Mode;
  switch (Mode) {
    case 0:
      if (ClickCount() > 0) Mode = 1;  // the click stays for mode 1
      DrawStatus();
      return 0;
    case 1:
      MouseMoveEntry();
      DrawStatus();
      return 0;
    case 2: {
      float x = MouseX(), y = MouseY();
      ::Menu& menu = CurrentMenu();
      int16_t hover = menu.PointerAt(x, y) >= 0 ? 1 : 0;
      // The pointer's position is logged when a menu comes up and then only
      // when it changes.
      std::string position = zv::NumText(x) + " " + zv::NumText(y);
      if (position != lastPointerLine_ || previousMode != 2 || menusMade_ != menuLogged_) {
        menuLogged_ = menusMade_;
        Log(position);
        lastPointerLine_ = position;
      }
      ViewVector e = View.Eye(), d = View.ViewDirection();
      menu.Draw(e, d, {0, 1, 0}, true);
      menu.DoClick();
      return hover;
    }
    case 3:
      DrawSearchProgress();
      DrawStatus();
      return 0;
    default:
      return 0;
  }
}

void Form1::DrawPointer(int16_t hover) {
  ViewVector e = View.Eye(), d = View.ViewDirection();
  DrawMouseCursor(e, d, {0, 1, 0}, MouseX(), MouseY(), hover);
}
