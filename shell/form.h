#pragma once
// The main form: the one game-shell object. It owns the log, the current
// menu, the key queue, the camera, the settings, both players (each with its
// engine link and its army), the rules object, the board and the animation
// records of the figures. Its start-up sequence opens everything and runs
// the main loop, one pass per frame, until `Beenden` shuts the game down.
//
// Everything the user interface does arrives here as a command line
// (`ExecuteCommand`); menus read and set the settings by key through
// `GetSetting` and `SetSetting`.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "menu/menu_host.h"
#include "platform/log_file.h"
#include "shell/camera.h"
#include "shell/heartbeat.h"
#include "shell/key_queue.h"
#include "shell/shell_platform.h"
#include "shell/sound_volume.h"

#include <functional>
#include <random>
#include <vector>

#include "chess/rules.h"
#include "figures/animation_records.h"
#include "shell/army.h"
#include "shell/engine_link.h"
#include "shell/game_board.h"

class Menu;
namespace zv {
class Engine;
}

// One side at the board: the link to its engine program and its army.
struct Player {
  std::unique_ptr<EngineLink> Engine;
  std::unique_ptr<Army> Figuren;
};

// Makes the engine link of one side (the real one in the game, a fake in
// tests); the link logs into the game's log.
using EngineLinkFactory = std::function<std::unique_ptr<EngineLink>(zv::LogFile&)>;

// Thrown by `Beenden` once the game is shut down: nothing after it runs.
struct ShellEnded {
  int Status = 0;
};

class Form1 : public Camera, public MenuHost {
 public:
  explicit Form1(ShellPlatform& platform, EngineLinkFactory makeLink = MakeEngineLink);
  ~Form1() override;
  Form1(const Form1&) = delete;
  Form1& operator=(const Form1&) = delete;

  // The start-up sequence, then the main loop until the game ends; the
  // process status: 0 after a normal end, 1 after an error in a pass.
  int Load();
  // The start-up sequence alone (tests drive the passes themselves).
  void StartUp();
  void NewSession(bool closeEngines);
  // Runs passes until the game ends; returns the process status.
  int MainLoop();
  // One pass of the main loop.
  void Pass();
  // The shutdown sequence: logs "Beenden" and closes the engine programs,
  // then throws ShellEnded; whoever catches it (the main loop) finishes the
  // shutdown with FinishShutdown, once no menu code is running any more.
  [[noreturn]] void Beenden();
  // Releases menus, armies and devices and logs "Ende" (once).
  void FinishShutdown();
  bool Ended() const { return ended_; }

  // Keys: the window's key-down event and the queue the loop takes from.
  void KeyDown(int keyCode, int shift);
  std::string PeekKey(int16_t& shift) const { return Keys.PeekKey(shift); }
  std::string Inkey(int16_t& shift) { return Keys.Inkey(shift); }
  int16_t MouseButton() const { return 0; }

  // MenuHost: commands and settings by key.
  void ExecuteCommand(const std::string& line) override;
  double GetSetting(const std::string& key) override;
  void SetSetting(const std::string& key, float value) override;
  int32_t VolumeLong() override { return Sound.VolumeLong(); }

  // The sound volume model; every change reaches both armies.
  float Volume() const { return Sound.Volume(); }
  void Volume(float v);
  float NoSound() const { return Sound.NoSound(); }
  void NoSound(float v);

  // Settings: "ResetOptions" restores speed, mouse sensitivity and the two
  // mouse switches.
  void ResetOptions();

  // The game flow: a new game, the armies, move entry, engine moves, the
  // figures and the end of the game.
  void ResetGame();
  void SetNewArmy();
  Player& CurrentPlayer() { return SideToMove == 1 ? Spieler1 : Spieler2; }
  bool AnyFigureBusy() const;
  void CheckGameEnd();
  void StartEngineMove();
  // Enter on the board: select a piece of the side to move, or play the
  // selected piece's move to the cursor.
  void EnterOnBoard();
  // Draws every figure and advances its record: the figures at rest first,
  // then `betweenGroups` (if any), then the moving figures.
  void DrawFigures(const std::function<void()>& betweenGroups = {});
  void DrawSearchProgress();

  // The menu shown in mode 2; an empty one is replaced by a default menu.
  ::Menu& CurrentMenu();
  // Appends a line to the game's log "test.txt".
  void Log(const std::string& text);
  zv::LogFile& LogBook() { return log_; }

  int16_t Mode = 0;
  std::string ReturnMenu;
  std::unique_ptr<::Menu> Menu;
  KeyQueueBuffer Keys;
  float GameSpeed = 0.01f;
  bool MouseMoves = true;
  SoundVolume Sound;
  Heartbeat Beat;
  Player Spieler1, Spieler2;
  std::unique_ptr<GameBoard> Board;  // the 3D board and its colours
  // Told of every frame drawn (counted from 1), before it is shown.
  std::function<void(int frame)> FrameDrawn;

  // The game: the rules object, the displayed position (changed only when a
  // new game starts and when a move's animations have ended), the side to
  // move, the board cursor, the selection and one animation record per square.
  std::unique_ptr<zv::Engine> Engine;
  zv::SquareTable Displayed{};
  zv::CastleTable DisplayedRoch{};
  int16_t DisplayedEnpass = 8;
  int16_t SideToMove = 1;
  int16_t CursorX = 0, CursorY = 0;
  bool HasSelection = false;
  int16_t SelectedX = 0, SelectedY = 0;
  zv::AnimationRecords Records;
  int16_t ArmyCombination = 0;          // the combination asked for
  int16_t ArmyCombinationApplied = -1;  // the combination loaded last
  std::mt19937 Random{std::random_device{}()};  // draws each move's variant

 private:
  void RunCommand(const std::string& command);
  void SetMenu(const std::string& name);
  void ApplyVolume();
  void ModeWork(int16_t m);
  void FreeViewKey(int key, int16_t shift);
  void BoardCursorKey(int key, int16_t shift);
  void EngineThinkingWork();
  void DrawScene();
  int16_t ModeDrawing();  // the pointer's hover style
  void DrawPointer(int16_t hover);
  void DrawCursorMarks();
  void PumpEvents();
  void PlayMove(int16_t fx, int16_t fy, int16_t tx, int16_t ty);
  void EngineMoveArrived();
  void MouseMoveEntry();
  float PointerX();
  float PointerY();
  int EndAfterError(const std::string& what);

  ShellPlatform& platform_;
  zv::LogFile log_;
  std::string lastPointerLine_;
  // Menus replaced while one of their own commands ran; released at the
  // start of the next pass, when none of their code is running any more.
  std::vector<std::unique_ptr<::Menu>> retiredMenus_;
  bool ended_ = false;
  bool shutdownBegun_ = false;
  int frames_ = 0;
  int16_t lastDrawnMode_ = -1;  // the mode of the previous frame's drawing
  int menusMade_ = 0, menuLogged_ = 0;  // a new menu logs the pointer once
};
