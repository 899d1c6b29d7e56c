#include "shell/text_panel.h"

#include <algorithm>

#include "menu/menu.h"

TextPanel::TextPanel(MenuHost& host, float left, float bottom, float width, float height, int rows,
                     int columns)
    : host_(host),
      left_(left),
      bottom_(bottom),
      width_(width),
      height_(height),
      rows_(std::max(rows, 1)),
      columns_(std::max(columns, 1)) {}

TextPanel::~TextPanel() = default;

namespace {
uint64_t panelChanges = 0;
}  // namespace

uint64_t TextPanel::Changes() { return panelChanges; }

void TextPanel::SetLines(std::vector<Line> lines) {
  if (lines.size() > static_cast<std::size_t>(rows_)) lines.resize(rows_);
  if (lines == lines_) return;
  lines_ = std::move(lines);
  menu_.reset();
  ++panelChanges;
}

void TextPanel::Build() {
  // The panel keeps its top edge and is as high as its lines need.
  const float used = static_cast<float>(lines_.size()) / static_cast<float>(rows_);
  menu_ = std::make_unique<Menu>(host_);
  menu_->Width = width_;
  menu_->Height = height_ * used;
  menu_->LeftBorder = left_;
  menu_->Bottom = bottom_ + height_ * (1 - used);
  // Every line is one row of the panel with a small margin around its text;
  // lines are padded to the panel's columns so that all characters have the
  // same size, however long each line is.
  const float row = 1.0f / static_cast<float>(lines_.size());
  const float marginX = 0.03f, marginY = 0.12f * row;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const Line& line = lines_[i];
    const float top = static_cast<float>(i) * row;
    if (line.Backing) {
      MenuWidget backing;
      backing.kind = "picture";
      backing.texture = line.Backing;
      backing.x = marginX / 2;
      backing.y = top + marginY / 3;
      backing.w = 1 - marginX;
      backing.h = row - marginY / 1.5f;
      menu_->AddWidget(std::move(backing));
    }
    MenuWidget label;
    label.kind = "label";
    std::string text = line.Text.substr(0, static_cast<std::size_t>(columns_));
    text.resize(static_cast<std::size_t>(columns_), ' ');
    label.value = text;
    label.items.push_back("4");  // left, centred in its row
    label.x = marginX;
    label.y = top + marginY;
    label.w = 1 - 2 * marginX;
    label.h = row - 2 * marginY;
    menu_->AddWidget(std::move(label));
  }
}

void TextPanel::Draw(const Camera& view) {
  if (lines_.empty()) return;
  const bool rebuild = !menu_;
  if (rebuild) Build();
  menu_->Draw(view.Eye(), view.ViewDirection(), {0, 1, 0}, rebuild);
}
