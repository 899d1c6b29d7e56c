// Drawing one frame: the camera, the board, the figures, what the current
// mode shows (cursor marks, the menu panel or the search progress) and the
// mouse pointer; and what a frame is drawn from, so that a pass whose
// picture would not change draws nothing.

#include "menu/menu.h"
#include "input/mouse.h"
#include "input/mouse_cursor.h"
#include "platform/device.h"
#include "menu/menu_widget.h"
#include "render/spielfeld.h"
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
    sky_->Draw(eye, SpielFeld::Room());
    device.EndBackdrop();
  });
  PartDone("backdrop");
  ModeDrawing();
  PartDone("panels");
  DrawPointer(hover_);
  device.EndScene();
  ++frames_;
  if (FrameDrawn) FrameDrawn(frames_);
  PartDone("drawing");
  platform_.Present();
  PartDone("presenting");
}

void Form1::ModeInput() {
  const int16_t previousMode = lastInputMode_;
  lastInputMode_ = Mode;
  hover_ = 0;
  switch (Mode) {
    case 0:
      if (ClickCount() > 0 && !Replay.Active()) Mode = 1;  // the click stays for mode 1
      UpdateStatus();
      return;
    case 1:
      MouseMoveEntry();
      UpdateStatus();
      return;
    case 2: {
      float x = MouseX(), y = MouseY();
      ::Menu& menu = CurrentMenu();
      hover_ = menu.PointerAt(x, y) >= 0 ? 1 : 0;
      // The pointer's position is logged when a menu comes up and then only
      // when it changes, at most twice a second.
      const bool newMenu = previousMode != 2 || menusMade_ != menuLogged_;
      menuLogged_ = menusMade_;
      const double now = std::chrono::duration<double>(
                             std::chrono::steady_clock::now().time_since_epoch()).count();
      if (auto line = pointerLog_.Line(zv::NumText(x) + " " + zv::NumText(y), now, newMenu))
        Log(*line);
      menu.DoClick();
      if (Mode == 2 && Menu) hover_ = Menu->PointerAt(x, y) >= 0 ? 1 : 0;  // after a new menu
      return;
    }
    case 3:
      UpdateStatus();
      return;
    default:
      return;
  }
}

void Form1::ModeDrawing() {
  switch (Mode) {
    case 0:
    case 1:
      DrawStatus();
      return;
    case 2: {
      // A menu whose look did not change is drawn from the geometry it
      // built last.
      const MenuLook look = LookOfMenu(CurrentMenu());
      const bool rebuild = !menuBuilt_ || *menuBuilt_ != look;
      menuBuilt_ = look;
      ViewVector e = View.Eye(), d = View.ViewDirection();
      CurrentMenu().Draw(e, d, {0, 1, 0}, rebuild);
      return;
    }
    case 3:
      DrawSearchProgress();
      DrawStatus();
      return;
    default:
      return;
  }
}

MenuLook Form1::LookOfMenu(const ::Menu& menu) {
  MenuLook look;
  look.menu = &menu;
  look.made = menusMade_;
  look.focus = menu.Focus();
  look.hovered = menu.Hovered();
  // FNV-1a over the widgets' values and their number.
  uint64_t digest = 1469598103934665603ull;
  auto add = [&digest](unsigned char c) { digest = (digest ^ c) * 1099511628211ull; };
  for (const MenuWidget& w : menu.Widgets()) {
    for (char c : w.value) add(static_cast<unsigned char>(c));
    add(0);
  }
  look.values = digest ^ menu.Widgets().size();
  const ViewVector e = View.Eye(), d = View.ViewDirection();
  look.eye[0] = e.x, look.eye[1] = e.y, look.eye[2] = e.z;
  look.direction[0] = d.x, look.direction[1] = d.y, look.direction[2] = d.z;
  look.width = TheDevice().BackBufferWidth();
  look.height = TheDevice().BackBufferHeight();
  return look;
}

ScreenState Form1::Screen() {
  ScreenState s;
  const Device& device = TheDevice();
  s.width = device.BackBufferWidth();
  s.height = device.BackBufferHeight();
  const ViewVector e = View.Eye(), d = View.ViewDirection();
  s.eye[0] = e.x, s.eye[1] = e.y, s.eye[2] = e.z;
  s.direction[0] = d.x, s.direction[1] = d.y, s.direction[2] = d.z;
  s.mode = Mode;
  s.pointerX = MouseX();
  s.pointerY = MouseY();
  s.hover = hover_;
  s.cursor = Cursor;
  s.shown = Game.Shown();
  s.movesPlayed = Game.Moves().size();
  s.sideToMove = Game.SideToMove();
  s.armies[0] = Spieler1.Figuren.get();
  s.armies[1] = Spieler2.Figuren.get();
  if (Board) {
    s.boardColors[0] = Board->WhiteIndex();
    s.boardColors[1] = Board->BlackIndex();
    s.boardColors[2] = Board->GroundIndex();
    s.boardColors[3] = Board->BorderIndex();
  }
  s.symbols = ShowSymbols;
  s.moveList = ShowMoveList;
  s.panelChanges = TextPanel::Changes();
  if (Mode == 3) s.searchProgress = CurrentPlayer().Engine->SearchProgress();
  if (Mode == 2) s.menu = LookOfMenu(CurrentMenu());
  s.changes = screenChanges_;
  return s;
}

void Form1::DrawPointer(int16_t hover) {
  ViewVector e = View.Eye(), d = View.ViewDirection();
  DrawMouseCursor(e, d, {0, 1, 0}, MouseX(), MouseY(), hover);
}
