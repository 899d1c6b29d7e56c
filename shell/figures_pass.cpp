// Once per pass: every figure on the displayed board is drawn by its army
// with its square's animation record, and the records advance; when the last
// animation of a move has ended, the displayed position is refreshed from the
// rules object and the end of the game is checked.

#include <cstdlib>

#include "chess/engine.h"
#include "shell/form.h"

void Form1::DrawFigures(const std::function<void()>& betweenGroups) {
  for (Player* p : {&Spieler1, &Spieler2})
    if (p->Figuren) p->Figuren->SetGameSpeed(GameSpeed);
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
        int16_t code = Displayed[x][y];
        if (code == 0 || moving[x][y] != group) continue;
        Records.BeforeDraw(x, y);
        Player& owner = code < 1 ? Spieler2 : Spieler1;
        bool ready = true;  // a side without an army finishes each step at once
        if (owner.Figuren)
          ready = owner.Figuren->Draw(static_cast<int16_t>(std::abs(code)), code > 0,
                                      Records.At(x, y), x, y);
        if (Records.AfterDraw(x, y, ready)) moveFinished = true;
      }
    }
  }
  if (moveFinished) {
    Engine->SendField(Displayed, DisplayedRoch, DisplayedEnpass);
    CheckGameEnd();
  }
  if (Mode == 1) DrawCursorMarks();
}
