// The marks of move entry and the status text of each pass.

#include "shell/form.h"

void Form1::DrawCursorMarks() { marks_.EntryMarks(Game, Cursor).Draw(); }

void Form1::UpdateStatus() {
  std::vector<TextPanel::Line> lines;
  // SideToMove() of 1 is White; any other value is read as Black.
  const char* side = Game.SideToMove() == 1 ? "White" : "Black";
  if (Game.Mate()) {
    // At mate the side to move is the one mated, so the other side is named the winner.
    lines.push_back({std::string(Game.SideToMove() == 1 ? "Black" : "White") + " wins", {}});
    lines.push_back({"by checkmate", {}});
  } else if (Game.StaleMate()) {
    lines.push_back({"Draw: stalemate", {}});
  } else if (Game.Remis()) {
    lines.push_back({"Draw", {}});
  } else {
    lines.push_back({std::string(side) + " to move", {}});
    // A negative X from KingInCheck means no king is in check; otherwise the check line carries
    // the check picture, which is empty when it cannot load.
    if (Game.KingInCheck().X >= 0) lines.push_back({"Check!", marks_.CheckPicture()});
  }
  status_.SetLines(std::move(lines));
  UpdateReplayStatus();
  UpdateMoveList();
}

void Form1::DrawStatus() {
  status_.Draw(View);
  replayStatus_.Draw(View);
  if (ShowMoveList) moveList_.Draw(View);
}
