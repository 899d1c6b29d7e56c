// The game's side of the engine files, for tests against the real engine
// programs: a temporary game folder with its "engines" subfolder, the
// program started there as a child process, and the steps the game takes
// (heartbeat, hold, write a command, release, wait for the answer).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/process.h"
#include "platform/record_file.h"

namespace zv::engines::testing {

class GameSide {
public:
  // A fresh temporary game folder; nothing started yet. With a folder given,
  // the side plays in that game folder (another side's), which it leaves.
  explicit GameSide(int side = 1, const std::string& sharedFolder = "");
  ~GameSide();

  // Starts the engine program (a file name in the built game's engines
  // folder, or a path) with the given argument vector in the folder's
  // "engines".
  bool Start(const std::string& program, const std::vector<std::string>& arguments);
  // Waits (polling, at most `seconds`) until ready() holds.
  static bool WaitUntil(const std::function<bool()>& ready, double seconds = 5);
  bool WaitForStart() { return WaitUntil([&] { return CommandByte(1) == 'X'; }); }

  void WriteHeartbeat(float value);
  bool Hold();     // hold record 1, then wait for a fresh status "0"
  void Release();  // hold record 0
  // The command letter and its data from byte 2 of the command file.
  void WriteCommand(const std::string& bytesFromByte2);
  // Hold, write the command from byte 2, release, wait for status "2".
  bool Command(const std::string& bytesFromByte2, double seconds = 10);

  char CommandByte(int position) { return static_cast<char>(command_.GetByteAt(position)); }
  char AnswerByte(int position) { return static_cast<char>(answer_.GetByteAt(position)); }
  void SetAnswerByte(int position, char c) { answer_.PutCharAt(position, c); }
  // The line of the answer file from byte 2 (the options answer).
  std::string AnswerLine();
  // The found move from answer bytes 2 and 3.
  int AnswerMove();
  // The whole content of a file of the game folder ("" when missing).
  std::string ReadWholeFile(const std::string& name) const;
  float SignalRecord(int record) { return signal_.GetSingle(record); }

  const std::string& Folder() const { return folder_; }
  Process& Program() { return process_; }
  int Side() const { return side_; }

private:
  int side_;
  std::string folder_;
  bool ownsFolder_;
  RecordFile command_, answer_, signal_;
  Process process_;
};

// The engine program's path in the built game folder.
std::string EngineProgram(const std::string& name);

// A program started by a process of its own (a stand-in for the game, forked
// from the test), so that the test can kill its starter.
struct StartedByStarter {
  int starter = 0;  // the stand-in; the test kills and reaps it
  int program = 0;  // 0 when it did not start
};
StartedByStarter StartThroughStarter(const std::string& program, const std::vector<std::string>& arguments,
                                     const std::string& workingFolder);
// True once the process has ended (gone, or a zombie nobody reaped yet),
// waiting up to `seconds`.
bool ProcessEnds(int id, double seconds);
// The children of a process, from /proc.
std::vector<int> ChildrenOf(int id);

}  // namespace zv::engines::testing
