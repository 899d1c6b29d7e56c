#include "shell/move_list_panel.h"

#include <algorithm>

std::vector<MoveListLine> MoveListLines(const zv::GameRecord& game, int rows) {
  std::vector<MoveListLine> lines;
  const std::vector<zv::PlayedMove>& moves = game.Moves();
  int number = game.StartPosition().FullmoveNumber();
  std::size_t i = 0;
  if (!moves.empty() && game.StartPosition().SideToMove() == zv::kBlack) {
    lines.push_back({std::to_string(number) + ". ...  " + moves[0].san, moves.size() == 1});
    ++number;
    i = 1;
  }
  for (; i < moves.size(); i += 2, ++number) {
    std::string text = std::to_string(number) + ". " + moves[i].san;
    if (i + 1 < moves.size()) {
      // Black's moves start in one column within a screenful of lines.
      text.resize(std::max<std::size_t>(text.size() + 1, 10), ' ');
      text += moves[i + 1].san;
    }
    lines.push_back({text, i + 2 >= moves.size()});
  }
  if (rows < 1) rows = 1;
  if (lines.size() > static_cast<std::size_t>(rows)) lines.erase(lines.begin(), lines.end() - rows);
  return lines;
}

// At the right edge, below the top; the panel's top stays where it is and it
// grows downwards with the lines.
MoveListPanel::MoveListPanel(MenuHost& host)
    : panel_(host, 0.68f, -0.86f, 0.30f, 1.72f, kRows, kColumns) {}

void MoveListPanel::Update(const zv::GameRecord& game, const TextureRef& mark) {
  std::vector<TextPanel::Line> lines;
  for (const MoveListLine& line : MoveListLines(game, kRows))
    lines.push_back({line.Text, line.Last ? mark : TextureRef()});
  panel_.SetLines(std::move(lines));
}
