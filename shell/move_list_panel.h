#pragma once
// The move list at the right side of the screen: the game's moves in SAN as
// numbered pairs ("12. Nf3  Nc6"), the line of the last move lit, and as
// many of the last lines as the panel holds, so the last move is always in
// view. The lines are a model of their own (MoveListLines), tested without
// a window; the panel draws them with the menus' font through a TextPanel.

#include <string>
#include <vector>

#include "chess/game_record.h"
#include "shell/text_panel.h"

struct MoveListLine {
  std::string Text;  // "12. Nf3  Nc6", "13. O-O", or "1. ...  e5" from a Black start
  bool Last = false;  // holds the last move played
};

// The lines of the game's moves, at most `rows` of them: those that end
// with the last move played (the first lines when no move is played).
std::vector<MoveListLine> MoveListLines(const zv::GameRecord& game, int rows);

class MoveListPanel {
 public:
  static constexpr int kRows = 18;
  static constexpr int kColumns = 19;  // "12. exd8=Q+ exd1=Q+"

  explicit MoveListPanel(MenuHost& host);
  // Takes the lines of `game`'s moves; `mark` backs the line of the last
  // move. Draw shows them for the camera's view.
  void Update(const zv::GameRecord& game, const TextureRef& mark);
  void Draw(const Camera& view) { panel_.Draw(view); }
  const TextPanel& Panel() const { return panel_; }

 private:
  TextPanel panel_;
};
