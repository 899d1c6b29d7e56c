// Once per pass: every figure on the shown board is drawn by its army with
// its square's animation record, and the records advance; when the last
// animation of a move has ended, the board shows the referee's position and
// the end of the game is checked.

#include "shell/form.h"

void Form1::DrawFigures(const std::function<void()>& betweenGroups) {
  for (Player* p : {&Spieler1, &Spieler2})
    if (p->Figuren) p->Figuren->SetGameSpeed(GameSpeed);
  if (Figures.Draw(Game.Shown(), Spieler1.Figuren.get(), Spieler2.Figuren.get(), betweenGroups)) {
    Game.ShowPlayed();
    CheckGameEnd();
  }
  if (Mode == 1) DrawCursorMarks();
}
