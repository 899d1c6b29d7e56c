#pragma once
// Drives the real game under a virtual X display: a copy of the assembled
// game folder in a temporary folder, the program started there, keys and
// mouse motion sent with xdotool, screenshots taken with ImageMagick's
// import and kept as test artefacts, and the game's log read back to follow
// what happened.

#include <string>
#include <vector>

#include "platform/process.h"

class GameDriver {
 public:
  // True when xdotool and ImageMagick's import are there to drive the game.
  static bool ToolsPresent();
  // Copies the game folder; the screenshots go to `artefacts`/`prefix`-*.png.
  GameDriver(const std::string& artefacts, const std::string& prefix);
  // A game of another folder, left as it is: `command` starts it (the
  // program, its arguments and a 1280x720 window) from `startFolder`; it
  // works in `folder` (its log) and runs the engine programs of
  // `engineFolder`.
  struct Launch {
    std::vector<std::string> command;
    std::string startFolder;
    std::string folder;
    std::string engineFolder;
  };
  GameDriver(const std::string& artefacts, const std::string& prefix, Launch launch);
  ~GameDriver();

  // Starts the game in a 1280x720 window; false when it did not come up
  // with a menu (its introduction, unless `arguments` ask for another).
  bool Start();
  // Options added to the game's command line for the next Start.
  void AddArguments(const std::vector<std::string>& arguments);
  // Starts the game again after it ended; the log of the run before is kept
  // beside the screenshots as `prefix`-`name`-test.txt.
  bool StartAgain(const std::string& name);
  const std::string& Folder() const { return folder_; }

  // The log's lines without their time stamps.
  std::vector<std::string> Log() const;
  // Waits until a log line (from `from` on) contains `text`; its index or -1.
  int WaitForLog(const std::string& text, double seconds = 10, int from = 0) const;
  // As WaitForLog for a line that starts with `text`.
  int WaitForLogStart(const std::string& text, double seconds = 10, int from = 0) const;
  int LogSize() const { return static_cast<int>(Log().size()); }

  // xdotool key names ("Return", "Escape", "Tab", "shift+Tab", "Left", ...).
  void Key(const std::string& keys, double settle = 0.5);
  // Moves the game's pointer to (x, y) in screen units while a menu is
  // shown (the game logs the pointer there); false when it did not get there.
  bool PointerTo(float x, float y);
  // Waits until a menu comes up (it logs the pointer) after log line
  // `from`; false when none did.
  bool WaitForMenu(int from, double seconds = 60) const;
  // Shows the last menu again ("M" in the game), waits for it and moves the
  // pointer to (x, y); then Enter leaves the menu if `leave` (a menu whose
  // Enter returns to the game). False when the pointer did not get there.
  bool PointWithMenu(float x, float y, bool leave, double wait = 60);
  // Moves the pointer by device counts (where the pointer is not logged).
  void MoveBy(int dx, int dy);
  void Click(double settle = 0.6);
  // A menu widget's centre (or a point within it) from its menu file
  // rectangle: menu size and place, widget x, y, w, h, and where in it.
  static void WidgetPoint(float menuW, float menuH, float x, float y, float w, float h,
                          float relX, float relY, float& sx, float& sy);
  bool ClickAt(float x, float y, double settle = 0.8);

  void Screenshot(const std::string& name);
  void Sleep(double seconds) const;

  // Waits for the game's end; its exit status, or -1 when it did not end.
  int WaitForExit(double seconds = 20);
  // Ends the game at once (SIGKILL), as a crash would.
  void KillGame();
  // Engine programs of this game folder still running: programs of its
  // engines folder, and whatever runs in that folder (a wrapper starting
  // one, the bridge's external engine), but for a plain `sleep`.
  int EnginesRunning() const;
  // The process numbers of the engine programs playing side "1" or "-1".
  std::vector<int> EngineIds(const std::string& side) const;
  std::string ReadFile(const std::string& name) const;

 private:
  bool LastPointer(float& x, float& y) const;
  std::string folder_;
  Launch launch_;
  bool ownFolder_ = true;
  std::string configFolder_;  // the game's settings folder, the driver's own
  std::string artefacts_;
  std::string prefix_;
  zv::Process game_;
  int shots_ = 0;
  // The log's length when the last key went out: a menu it opens logs the
  // pointer after it (keys wait while figures play a move; clicks in a menu
  // take effect at once).
  int mark_ = 0;
};
