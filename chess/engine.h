// Engine: one chess position and the rules of play (the referee role), and
// the driver of one engine program (the link role, engine_link*.cpp).
//
// The game keeps one Engine as the referee: it answers whether a move is
// allowed (Erlaubt), plays moves (DoMove) with castling, en passant and
// promotion, and raises the end-of-game flags. Each player owns a further
// Engine for the link to its engine program, whose position is filled
// through GetField. Nothing here raises errors: questions about squares off
// the board are answered false, and moves that make no sense change nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "chess/engine_link_channel.h"
#include "chess/rules.h"
#include "platform/log_file.h"

namespace zv {

// What kind of move DoMove played (its MoveVal).
enum MoveKind : int16_t {
  kPlainMove = 1,
  kCastlingMove = 2,   // Changed: king from, king to, rook to, rook from
  kEnPassantMove = 3,  // Changed: pawn from, pawn to, the captured pawn's square
  kCaptureMove = 4,    // including a capture that promotes
};

class Engine {
public:
  // The start position; castling rights all allowed, no en-passant file.
  // The end flags are left as they are: a new game takes a fresh object.
  void ResetField();

  // True when the piece on (x, y) may move to (zx, zy), its own king left
  // safe. Changes nothing but Side (the side of the piece asked about).
  // Does not ask whose turn it is.
  bool Erlaubt(int16_t x, int16_t y, int16_t zx, int16_t zy);

  // Plays the move without checking it. Changed receives the squares the
  // move touched as x, y pairs, MoveVal the kind of move (MoveKind). Then
  // Side is the side to move next, and Mate, StaleMate or Remis are raised
  // when the game has ended.
  void DoMove(int16_t x, int16_t y, int16_t zx, int16_t zy, std::vector<int16_t>& Changed,
              int16_t& MoveVal);

  bool GameOver() const { return remis_ || mate_ || staleMate_; }
  bool Remis() const { return remis_; }
  bool Mate() const { return mate_; }
  bool StaleMate() const { return staleMate_; }

  // Copies the position out (squares [x][y], castling transfer table,
  // en-passant file) and back in; GetField sets nothing else.
  void SendField(SquareTable& SpielFeld, CastleTable& Roch, int16_t& Enpass) const;
  void GetField(const SquareTable& SpielFeld, const CastleTable& Roch, int16_t Enpass);

  int16_t Piece(int x, int y) const { return OnBoard(x, y) ? Board(x, y) : int16_t(kEmpty); }
  int16_t GetSide() const { return Side; }
  int16_t GetEnPassantFile() const { return EnPassantFile; }
  bool CastleRight(int side, int wing) const { return CastleRights(side, wing); }

  // ---- The link to an engine program (engine_link*.cpp) ----
  // Every step is written to the log given here; the engine link never
  // raises errors, it logs them and leaves its state as it was.

  // The line of "engines.txt" (counted from 0) naming the engine program.
  int16_t EngineIndex = 0;
  // The engine's options text, entries "name=value" separated by blanks.
  std::string OptionString;

  // The game's log "test.txt"; without one nothing is logged.
  void SetLog(LogFile* log) { log_ = log; }
  // The game's Searching flag, raised when a search has been started and
  // lowered when the engine is on hold; by default the object's own flag.
  void SetSearchingFlag(bool* flag) { externalSearching_ = flag; }
  bool Searching() const { return externalSearching_ ? *externalSearching_ : ownSearching_; }

  // Opens the shared files of side Spl and starts the engine program named
  // by line Index (negative keeps EngineIndex) of "engines.txt" in the
  // folder "engines". False when the program could not be started.
  bool OpenEngine(int16_t Spl, int16_t Index);
  // Ends the engine program and closes the shared files.
  void CloseEngine();
  // The value of one option in OptionString; 0 when it has none.
  float Options(const std::string& Bezeichnung) const;
  // Sets one option in OptionString (a new entry goes at the end).
  void Options(const std::string& Bezeichnung, float Wert);
  // Sends OptionString to the engine and takes its answer as the new one.
  void WriteOptions();
  // Asks the engine for its current options.
  void LoadOptions();
  // Starts a search of the position loaded with GetField.
  void StartMoveSearch();
  // The progress of the running search, 0.001 to 1.
  float SearchProgress();
  // True when the engine has finished its command.
  bool MoveSearchCompleted();
  // The found move, m = 512x + 64y + 8zx + zy; 0 for none.
  int16_t FoundMove();
  // Marks the found move as taken: "0" into the answer file's status byte.
  void MoveTaken();
  // Puts the engine on hold.
  void AbordMoveSearch();

  // Seconds of one wait step (0.2); shorter in tests of time-outs.
  void SetWaitSecondsForTesting(double seconds) { waitSeconds_ = seconds; }

private:
  bool PathBlocked(int ax, int ay, int bx, int by) const;
  bool IsAttacked(int x, int y, int bySide) const;
  bool InCheck(int side) const;
  bool CanCastle(int side, int wing) const;
  bool HasLegalMove(int side);
  int OccupiedSquares() const;

  void StartSearch();
  void Log(const std::string& text);
  // Logs a per-frame line only when it differs from the last one of its kind.
  void LogChanged(std::string& last, const std::string& text);
  std::string SideText() const;
  void WriteHold(float value);
  char AnswerStatus();
  char Presence();
  void SetSearching(bool value) { (externalSearching_ ? *externalSearching_ : ownSearching_) = value; }

  ChessBoard Board;
  zv::CastleRights CastleRights;
  int16_t EnPassantFile = 0;
  int16_t Side = kWhite;
  bool remis_ = false;
  bool mate_ = false;
  bool staleMate_ = false;

  EngineLinkChannel link_;
  LogFile* log_ = nullptr;
  bool ownSearching_ = false;
  bool* externalSearching_ = nullptr;
  double waitSeconds_ = 0.2;
  std::string lastProgressLine_;
  std::string lastCompletedLine_;
};

}  // namespace zv
