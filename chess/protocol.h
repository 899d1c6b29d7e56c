// The files through which the game and an engine program talk.
//
// The game and each engine program share nothing but small files in the game
// folder: per side a command file and an answer file of one-byte records, and
// one signal file of 4-byte float records (the heartbeat and a hold record per
// side). This module holds their names, byte positions and record layouts and
// the encoding of the data that crosses them, so that the engine host, the
// game's engine link and the tests build and read the very same bytes. It does
// no file access itself: callers use the record files of platform/.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zv::protocol {

// Command file "eng_in_" + side text + ".dat" (1-based byte positions).
inline constexpr int kPresenceByte = 1;     // "X" while running, "O" once ended
inline constexpr int kCommandByte = 2;      // "N", "M", "O" or "X"
inline constexpr int kCommandDataByte = 3;  // the command's data from here
// Data of "M": the side to move, 64 squares (x outer, y inner), the castling
// flags in transfer-table order and the en-passant file.
inline constexpr int kMoveSideByte = 3;
inline constexpr int kMoveSquaresByte = 4;
inline constexpr int kMoveCastlingByte = 68;
inline constexpr int kMoveEnPassantByte = 72;
// The position as the engine reads it, from kMoveSquaresByte on.
inline constexpr int kPositionTextLength = 64 + 4 + 1;

// Answer file "eng_out_" + side text + ".dat".
inline constexpr int kStatusByte = 1;
inline constexpr int kAnswerByte = 2;

// Signal file "eng_io.dat", 4-byte float records.
inline constexpr int kHeartbeatRecord = 1;

// Presence marks (command file byte 1).
inline constexpr char kPresent = 'X';
inline constexpr char kGone = 'O';
// Command letters (command file byte 2).
inline constexpr char kNoCommand = 'N';
inline constexpr char kSearchMove = 'M';
inline constexpr char kOptions = 'O';
inline constexpr char kExit = 'X';
// Status (answer file byte 1).
inline constexpr char kIdle = '0';
inline constexpr char kRunning = '1';
inline constexpr char kDone = '2';

// Seconds of heartbeat age (and of heartbeat lead) after which an engine
// program takes the game for gone.
inline constexpr double kHeartbeatMaxAge = 30;
inline constexpr double kHeartbeatMaxLead = 10;

// An engine program runs in the subfolder "engines" of the game folder and
// reaches the shared files through this prefix.
inline constexpr const char* kEngineFolder = "engines";
inline constexpr const char* kFromEngineFolder = "..\\";

// "1" for White (+1), "-1" for Black (-1).
std::string SideText(int side);
bool IsSide(int side);

std::string CommandFileName(int side);  // "eng_in_" + s + ".dat"
std::string AnswerFileName(int side);   // "eng_out_" + s + ".dat"
inline constexpr const char* kSignalFileName = "eng_io.dat";
// The hold record of a side in the signal file: 2 for White, 3 for Black.
int HoldRecord(int side);

// "AdvancedWhiteEngineOptions" or "AdvancedBlackEngineOptions".
std::string OptionsMenuName(int side);
// "menu_" + OptionsMenuName + ".txw".
std::string OptionsMenuFileName(int side);
// The engine program's own log, "test" + s + ".txt".
std::string EngineLogFileName(int side);

// Move number m = 512x + 64y + 8zx + zy; 0 also stands for "no move".
int MoveNumber(int x, int y, int zx, int zy);
struct MoveSquares {
  int x, y, zx, zy;
};
MoveSquares DecodeMoveNumber(int m);
// The two answer bytes of a found move: m mod 256, then m div 256.
std::string MoveAnswerBytes(int m);
int MoveFromAnswerBytes(unsigned char low, unsigned char high);

// A position as it crosses the command file.
struct Position {
  std::int8_t squares[8][8] = {};  // [x][y], piece codes -6..6
  // [side][wing] as the transfer table: side 0 White, 1 Black;
  // wing 0 queen side, 1 king side.
  bool castling[2][2] = {};
  int enPassantFile = 8;
};

// The full "M" command as written from byte 2: "M", the first character of
// the side text, the 64 square bytes (code + 128), the four castling bytes
// (1 or 0) and the en-passant byte.
std::string MoveCommandText(int side, const Position& position);
// Reads back the position text read from byte 4 (squares, castling flags,
// en-passant file). A text shorter than kPositionTextLength is refused.
std::optional<Position> ParsePositionText(const std::string& text);
// Byte 3 of an "M" command: "1" means White to move, anything else Black.
bool WhiteToMove(char sideByte);

// The heartbeat rule of an engine program: the game is gone when the
// heartbeat is more than 30 seconds old or more than 10 seconds ahead of the
// clock. Both count seconds since midnight; the age is taken across midnight
// (within half a day either way), so a game that is still running at
// midnight keeps its engines.
bool HeartbeatStale(double heartbeat, double now);

}  // namespace zv::protocol
