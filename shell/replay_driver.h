#pragma once
// Watching a recorded game: which ply the board shows, whether automatic
// play is paused, and when the next move is due. The shell asks it each
// pass and on each key, and plays what it answers on the board; it knows
// nothing of the board, the figures or the window.
//
// Automatic play shows one move after another: when a move's scene has
// ended, the next one follows after a short wait that the game speed
// setting scales (the faster the game, the shorter the wait). Right plays
// the next move at once (with its scene), Left takes the last one back
// (at once, no scene) and pauses automatic play, so that the player can
// look at the position; Space pauses and resumes.

#include <optional>
#include <string>

class ReplayDriver {
 public:
  // Starts watching a game of `plies` half-moves at its start position,
  // automatic play running. `players` names the game ("Morphy - Isouard"),
  // `resultText` says how it ended ("White wins by checkmate").
  void Start(int plies, std::string players, std::string resultText);
  // Leaves the replay (a new game, another replay).
  void Stop();
  bool Active() const { return active_; }

  // The plies the board shows (0 at the start position) and the game's length.
  int Ply() const { return ply_; }
  int Plies() const { return plies_; }
  bool AtEnd() const { return ply_ >= plies_; }
  bool Paused() const { return paused_; }
  void TogglePause();

  // Right: the index of the move to play with its scene (then Ply() counts
  // it); nothing at the end of the game.
  std::optional<int> StepForward();
  // Left: the number of plies to show at once; nothing at the start.
  std::optional<int> StepBack();

  // Told once per pass while no scene is playing, with the seconds since
  // the last pass: true when automatic play should play the next move now.
  bool Due(float seconds, float gameSpeed);
  // The wait between two moves of automatic play at a game speed.
  static float WaitSeconds(float gameSpeed);

  // "Replay: Morphy - Isouard, move 12 of 17 (Space: pause)".
  std::string StatusText() const;

 private:
  bool active_ = false;
  bool paused_ = false;
  int ply_ = 0;
  int plies_ = 0;
  float waited_ = 0;
  std::string players_;
  std::string resultText_;
};
