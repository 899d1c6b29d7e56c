#pragma once
// A small panel of text lines fixed on the screen over the board: the side
// to move, the move list, what the computer is doing. It is a menu panel
// without anything to click, built in code and drawn like any menu just in
// front of the eye, so it follows the camera and stays where it is on the
// screen. Its geometry is made anew only when its lines change.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "menu/menu_host.h"
#include "platform/texture.h"
#include "shell/camera.h"

class Menu;

class TextPanel {
 public:
  // One line; a line with a backing picture is drawn on it (a marked move,
  // a warning), the others on the panel's own background.
  struct Line {
    std::string Text;
    TextureRef Backing;
    bool operator==(const Line& other) const {
      return Text == other.Text && Backing == other.Backing;
    }
  };

  // The panel's rectangle in screen units (left, bottom, width, height) and
  // how many lines of text fit it; the character size follows from them.
  TextPanel(MenuHost& host, float left, float bottom, float width, float height, int rows,
            int columns);
  ~TextPanel();
  TextPanel(const TextPanel&) = delete;
  TextPanel& operator=(const TextPanel&) = delete;

  // The lines from the top; lines beyond the panel's rows are not shown.
  void SetLines(std::vector<Line> lines);
  const std::vector<Line>& Lines() const { return lines_; }
  bool Empty() const { return lines_.empty(); }

  // Draws the panel for the camera's current view (nothing when it has no lines).
  void Draw(const Camera& view);

  // How many times the lines of any panel have changed since the start:
  // the screen shows something new.
  static uint64_t Changes();

 private:
  void Build();

  MenuHost& host_;
  float left_, bottom_, width_, height_;
  int rows_, columns_;
  std::vector<Line> lines_;
  std::unique_ptr<Menu> menu_;
};
