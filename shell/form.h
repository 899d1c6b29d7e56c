#pragma once
// The main form: the one game-shell object. It keeps the main loop and wires
// the window's input, the menus, the camera and the drawing to the game in
// progress (`Game`, a model of its own) and to the two players, each with
// the link to its engine program and its army. Its start-up sequence opens
// everything and runs the main loop, one pass per frame, until `Beenden`
// shuts the game down.
//
// Everything the user interface does arrives here as a command line
// (`ExecuteCommand`); menus read and set the settings by key through
// `GetSetting` and `SetSetting`.

#include <cstdint>
#include <chrono>
#include <functional>
#include <optional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "menu/menu_host.h"
#include "platform/log_file.h"
#include "platform/settings_file.h"
#include "platform/sound.h"
#include "render/sky.h"
#include "shell/army.h"
#include "shell/board_cursor.h"
#include "shell/board_marks.h"
#include "shell/board_figures.h"
#include "shell/camera.h"
#include "shell/engine_link.h"
#include "shell/game_choice.h"
#include "shell/game_board.h"
#include "shell/game_files.h"
#include "shell/game_session.h"
#include "shell/heartbeat.h"
#include "shell/piece_symbols.h"
#include "shell/pointer_log.h"
#include "shell/screen_state.h"
#include "shell/replay_driver.h"
#include "shell/key_queue.h"
#include "shell/move_list_panel.h"
#include "shell/shell_platform.h"
#include "shell/sound_volume.h"
#include "shell/text_panel.h"

class Menu;

// One side at the board: the link to its engine program, its army, and who
// plays it: a human, or the computer (its engine program moves by itself).
struct Player {
  std::unique_ptr<EngineLink> Engine;
  std::unique_ptr<Army> Figuren;
  bool Computer = false;
  // The options text of each engine program (by its name in "engines.txt")
  // this side had or has been given options for, other than the one playing:
  // an engine taken up again starts with its own options, never another's.
  std::map<std::string, std::string> OtherEngineOptions;
};

// Makes the engine link of one side (the real one in the game, a fake in
// tests); the link logs into the game's log. White is played by a human and
// Black by the computer until the options say otherwise.
using EngineLinkFactory = std::function<std::unique_ptr<EngineLink>(zv::LogFile&)>;

// Thrown by `Beenden` once the game is shut down: nothing after it runs.
struct ShellEnded {
  int Status = 0;
};

class Form1 {
 public:
  explicit Form1(ShellPlatform& platform, EngineLinkFactory makeLink = MakeEngineLink);
  ~Form1();
  Form1(const Form1&) = delete;
  Form1& operator=(const Form1&) = delete;

  // The start-up sequence, then the main loop until the game ends; the
  // process status: 0 after a normal end, 1 after an error in a pass.
  int Load();
  // The start-up sequence alone (tests drive the passes themselves).
  void StartUp();
  // For benchmarks: no game and no setting of the player's is read or
  // written, so a run measures the defaults and leaves the player's files
  // as they were. Before StartUp.
  void KeepNoPlayerFiles();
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

  // Commands and settings by key (what menus ask of the game).
  void ExecuteCommand(const std::string& line);
  double GetSetting(const std::string& key);
  void SetSetting(const std::string& key, float value);

  // The sound volume model; every change reaches both armies.
  float Volume() const { return Sound.Volume(); }
  void Volume(float v);
  float NoSound() const { return Sound.NoSound(); }
  void NoSound(float v);

  // Settings: "ResetOptions" restores speed, mouse sensitivity and the two
  // mouse switches.
  void ResetOptions();
  // Every setting a player changes is kept in the settings file and set
  // again at the next start; a line that cannot be read is logged and
  // skipped.
  void RestoreSettings();

  // The game flow: a new game, the armies, move entry, engine moves, the
  // figures and the end of the game.
  void ResetGame();
  void SetNewArmy();
  Player& CurrentPlayer() { return Game.SideToMove() == 1 ? Spieler1 : Spieler2; }
  bool AnyFigureBusy() const { return Figures.AnyBusy(Game.Shown()); }
  // Shows the end menu once the game is over: "SetMenu_Matt" when a side
  // has won, "SetMenu_Patt" for a draw; either names the result.
  void CheckGameEnd();
  // Texts menus show for "${name}": "result" is how the game ended
  // ("White wins by checkmate", "Draw: stalemate", ...).
  std::optional<std::string> MenuText(const std::string& name) const;
  void StartEngineMove();
  // True when the side to move is played by the computer and its engine
  // may start: no figure busy, the game not over, not stopped by Escape.
  bool ComputerToMove();
  // Engine programs that could not be kept running: logged, their side
  // played by a human from now on, and the player told in a menu.
  void CheckEngines();
  // Takes both links' exchanges on until nothing is under way or `seconds`
  // have passed (the end of the game, tests).
  void WaitForEngines(double seconds);
  // The name of engine `index` as the engine lists show it.
  std::string EngineName(int index);
  // The program of line `index` of "engines.txt", as it names it there (in
  // lower case); "engine" + the line number when the list has no such line.
  std::string EngineProgram(int index);
  // Closes the engine of `player` (playing `side`) and opens the one of
  // line `index`, each with its own options.
  void SwitchEngine(Player& player, int16_t side, int16_t index);
  // The game's history: Undo takes back the last move (a running search is
  // stopped first), Redo plays the move taken back last with its scene.
  // Both keep the game in the player's data folder.
  void UndoMove();
  void RedoMove();
  // Writes the game in progress as the data folder's "current.pgn" (after
  // every move, so that the next start can continue it).
  void KeepGame();
  // Whether the main menu offers "Continue": the last run left an
  // unfinished game and no other game has been played since.
  bool CanContinue() const { return continuable_.has_value(); }
  // Enter on the board: select a piece of the side to move, or play the
  // selected piece's move to the cursor.
  void EnterOnBoard();

  // Watching a recorded game: the games offered by the watch menu (written
  // to its list file), the game chosen there, and the replay of game
  // `number` of a PGN file; a game that cannot be read shows the replay's
  // error menu naming the file, the game, the move number and the move.
  void OfferGames(std::vector<GameChoiceEntry> entries);
  void WatchChosenGame();
  bool StartReplay(const std::string& file, int number);
  // What to do once the game has started: nothing (the introduction), or
  // the replay of game `ReplayAtStart->Number` of its file, or the choice
  // among the games of the file when Number is 0.
  struct ReplayRequest {
    std::string File;
    int Number = 0;
  };
  std::optional<ReplayRequest> ReplayAtStart;
  // Draws every figure and advances its record: the figures at rest first,
  // then `betweenGroups` (if any), then the moving figures.
  void DrawFigures(const std::function<void()>& betweenGroups = {});

  // The menu shown in mode 2; an empty one is replaced by a default menu.
  ::Menu& CurrentMenu();
  // The strip naming the engine that thinks; null when none is shown.
  const ::Menu* ThinkingBanner() const { return banner_; }
  // What every menu of the game is given: the commands and settings above.
  MenuHost& HostOfMenus() { return menuHost_; }
  // Appends a line to the game's log "test.txt".
  void Log(const std::string& text);
  zv::LogFile& LogBook() { return log_; }

  // The game in progress, the figures that play it out, and move entry.
  GameSession Game;
  // The player's game files: the game in progress and the saved games.
  GameFiles Files;
  BoardFigures Figures;
  BoardCursor Cursor;
  Camera View;
  ReplayDriver Replay;  // active while a recorded game is watched

  // The main loop's mode: 0 free view, 1 board cursor, 2 menu, 3 engine thinking.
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
  // Game options: the rules of the next new game (0 the game's own, 1
  // standard chess), the move list beside the board, symbols over figures.
  int16_t Rules = 0;
  bool ShowMoveList = true;
  bool ShowSymbols = false;
  int16_t ArmyCombination = 0;          // the combination asked for
  int16_t ArmyCombinationApplied = -1;  // the combination loaded last
  // Told of every frame drawn (counted from 1), before it is shown.
  std::function<void(int frame)> FrameDrawn;
  // Told as each part of a pass ends, with the part's name: the engine-game
  // bench times the parts of its long passes.
  std::function<void(const char* part)> PassPartDone;
  // A pass draws only when the picture would change (see ScreenState);
  // set, every pass draws (benchmarks, the frames of a screenshot).
  bool DrawEveryPass = false;
  // Marks the screen changed: the next pass draws.
  void ScreenChanged() { ++screenChanges_; }
  // Frames drawn, and passes that drew nothing, since the start.
  int FramesDrawn() const { return frames_; }
  int PassesAtRest() const { return passesAtRest_; }

 private:
  void PartDone(const char* part) {
    if (PassPartDone) PassPartDone(part);
  }
  // What menus see of the form: its commands, settings and sound volume.
  class MenuBridge : public MenuHost {
   public:
    explicit MenuBridge(Form1& form) : form_(form) {}
    void ExecuteCommand(const std::string& line) override { form_.ExecuteCommand(line); }
    double GetSetting(const std::string& key) override { return form_.GetSetting(key); }
    void SetSetting(const std::string& key, float value) override { form_.SetSetting(key, value); }
    int32_t VolumeLong() override { return form_.Sound.VolumeLong(); }
    std::optional<std::string> GetText(const std::string& name) override {
      return form_.MenuText(name);
    }

   private:
    Form1& form_;
  };

  void RunCommand(const std::string& command);
  void SetMenu(const std::string& name);
  void ApplyVolume();
  void ModeWork(int16_t m);
  void MenuKey(int key, int16_t shift);
  void ShowMenuAgain();
  void FreeViewKey(int key, int16_t shift);
  void BoardCursorKey(int key, int16_t shift);
  void EngineThinkingWork();
  // What this pass would show; the frame is drawn when it differs from
  // the last one drawn.
  ScreenState Screen();
  // The look of `menu` (the current menu or the thinking strip) as it
  // would be drawn now.
  MenuLook LookOfMenu(const ::Menu& menu);
  // The mode's pointer and click work of each pass, drawn or not.
  void ModeInput();
  void DrawScene();
  void ModeDrawing();
  void DrawPointer(int16_t hover);
  void DrawCursorMarks();
  void UpdateStatus();
  void DrawStatus();
  void RefuseMove();
  void DrawSearchProgress();
  // The banner of mode 3: which engine thinks, and how to stop it.
  void ShowThinking();
  void PumpEvents();
  void PlayMove(int16_t fx, int16_t fy, int16_t tx, int16_t ty, int16_t promotion = 0);
  // The promotion menu: asked for, answered ("Q", "R", "B", "N", else the
  // move is withdrawn), and its letter keys while it is shown.
  void AskPromotion(int16_t fx, int16_t fy, int16_t tx, int16_t ty);
  void Promote(const std::string& letter);
  bool PromotionKey(int key);
  // The replay: its work in each pass, its keys, the board at a ply at once
  // or one move with its scene, its status line and its error menu.
  void ReplayWork();
  void ReplayKey(int key, int16_t shift);
  void ShowReplayPly(int ply);
  void PlayReplayMove(int index);
  void UpdateReplayStatus();
  void ShowReplayError(const std::string& message);
  void EngineMoveArrived();
  void MouseMoveEntry();
  int EndAfterError(const std::string& what);
  // Keys of the game's history and the move list (Backspace, Ctrl+Z, U,
  // Shift+Backspace, Ctrl+Y, L); true when the key was one of them.
  bool HistoryKey(int key, int16_t shift);
  // Commands of the game's files: "ContinueGame", "SaveGame",
  // "LoadSavedGame"; true when the verb was one of them.
  bool GameFileCommand(const std::string& verb);
  // The saved games, newest first, as the list of the "LoadGame" menu
  // (written as its list file just before the menu opens).
  void ListSavedGames();
  // The board shows the game's position at once, every figure at rest.
  void PlaceFigures();
  // The move list's lines for the game as it stands (drawn with the status).
  void UpdateMoveList();

  ShellPlatform& platform_;
  MenuBridge menuHost_{*this};
  BoardMarks marks_;
  PieceSymbols symbols_;
  std::unique_ptr<Sky> sky_;  // made once the device is up
  // The side to move (and a check) in the top left corner of the screen.
  TextPanel status_{menuHost_, -0.98f, 0.78f, 0.56f, 0.18f, 2, 16};
  // The replay's status at the bottom of the screen.
  TextPanel replayStatus_{menuHost_, -0.95f, -0.98f, 1.9f, 0.22f, 3, 60};
  SoundRef refused_;  // the short sound of a refused target square
  bool refusedLoaded_ = false;
  bool engineEntry_ = false;  // the next Enter plays an engine's move
  // A pawn's move to its last rank waiting for the player's choice of piece.
  struct PendingPromotion {
    int16_t FromX, FromY, ToX, ToY;
  };
  std::optional<PendingPromotion> promotion_;
  // The games the watch menu offers, the one chosen there, and why the last
  // game to watch could not be read.
  std::vector<GameChoiceEntry> choices_;
  int chosenGame_ = 0;
  std::string replayError_;
  // The view when the current menu came up; leaving the menu brings it back.
  std::optional<Camera> viewBeforeMenu_;
  bool viewCommandRan_ = false;  // the running command line placed the camera
  int commandDepth_ = 0;
  std::optional<std::chrono::steady_clock::time_point> lastPass_;
  float passSeconds_ = 0;  // time since the last pass, for motions per second
  zv::LogFile log_;
  PointerLog pointerLog_;
  zv::SettingsFile keptSettings_{zv::SettingsFilePath()};
  bool restoringSettings_ = false;  // settings being set from the file are not written back
  std::string menuName_;  // of the menu shown last
  // Escape stopped the computer's search: it waits for Tab or a move.
  bool computerPaused_ = false;
  // The strips naming a thinking engine, by their text, and the one shown
  // with the look its geometry was built for.
  static constexpr std::size_t kBannersKept = 4;
  std::map<std::string, std::unique_ptr<::Menu>> banners_;
  ::Menu* banner_ = nullptr;
  MenuLook bannerBuilt_;
  double nextFrameLog_ = 0;
  // Menus replaced while one of their own commands ran; released at the
  // start of the next pass, when none of their code is running any more.
  std::vector<std::unique_ptr<::Menu>> retiredMenus_;
  bool ended_ = false;
  bool shutdownBegun_ = false;
  int frames_ = 0;
  int passesAtRest_ = 0;
  // The last pass showed every figure at rest (drawn so or kept).
  bool restShown_ = false;
  uint64_t screenChanges_ = 0;
  std::optional<ScreenState> drawnScreen_;  // of the last frame drawn
  std::optional<MenuLook> menuBuilt_;       // the menu's look its geometry shows
  int16_t hover_ = 0;                       // the pointer's style: 1 over a button
  int16_t lastInputMode_ = -1;  // the mode of the previous pass's pointer work
  int menusMade_ = 0, menuLogged_ = 0;  // a new menu logs the pointer once
  MoveListPanel moveList_{menuHost_};
  // The unfinished game of the last run, while "Continue" is offered.
  std::optional<zv::GameRecord> continuable_;
  bool keepGames_ = false;  // the start-up is over: games are kept from now on
  std::vector<SavedGameEntry> savedGames_;  // the list of the Load game menu
  int16_t savedGameIndex_ = 0;
  std::string gameFileMessage_;  // the last save or load error, for "${gamefile}"
};
