#include "tests/engines/game_side.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <unistd.h>

#include "chess/protocol.h"
#include "text/line_io.h"

namespace zv::engines::testing {

std::string EngineProgram(const std::string& name) {
  // ZV_GAME_DIR is a build-time macro, so the path points into the built game folder and not into
  // the test's working folder.
  return std::string(ZV_GAME_DIR) + "/" + protocol::kEngineFolder + "/" + name;
}

GameSide::GameSide(int side, const std::string& sharedFolder)
    : side_(side), folder_(sharedFolder), ownsFolder_(sharedFolder.empty()) {
  // ownsFolder_ is true only when no folder is given. That way a second side playing in the first
  // side's folder never deletes it.
  if (ownsFolder_) {
    std::string pattern = (std::filesystem::temp_directory_path() / "zorvane-engine-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
    std::filesystem::create_directory(folder_ + "/" + protocol::kEngineFolder);
  }
  // Each side opens its own command and answer files, named by side. Both sides share the one
  // signal file.
  command_.Open(folder_ + "/" + protocol::CommandFileName(side));
  answer_.Open(folder_ + "/" + protocol::AnswerFileName(side));
  signal_.Open(folder_ + "/" + protocol::kSignalFileName, 4);
}

GameSide::~GameSide() {
  // The program is killed whether or not the folder is owned. Only then is the owned folder
  // removed.
  if (process_.IsRunning()) {
    process_.Kill();
  }
  if (!ownsFolder_) return;
  std::error_code ignored;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(folder_, ignored);
}

bool GameSide::Start(const std::string& program, const std::vector<std::string>& arguments) {
  std::string error;
  // A bare name with no '/' is looked up in the built engines folder, and anything with a '/' is
  // used as given. The error text is not kept: Started() alone reports the outcome.
  process_ = Process::Start(program.find('/') == std::string::npos ? EngineProgram(program) : program, arguments,
                            folder_ + "/" + protocol::kEngineFolder, &error);
  return process_.Started();
}

bool GameSide::WaitUntil(const std::function<bool()>& ready, double seconds) {
  // The loop polls every 2 ms. The deadline is checked only after ready() fails, so seconds = 0
  // still gives one check.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!ready()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

void GameSide::WriteHeartbeat(float value) { signal_.PutSingle(protocol::kHeartbeatRecord, value); }

bool GameSide::Hold() {
  // Status "0" may still stand from before: a mark of our own in its place
  // shows when the held engine writes it afresh.
  answer_.PutCharAt(protocol::kStatusByte, '?');
  // The hold record of this side is set. For side 1 that is record 2, as the protocol test shows.
  signal_.PutSingle(protocol::HoldRecord(side_), 1);
  return WaitUntil([&] { return AnswerByte(1) == '0'; });
}

void GameSide::Release() { signal_.PutSingle(protocol::HoldRecord(side_), 0); }

void GameSide::WriteCommand(const std::string& bytesFromByte2) {
  command_.Seek(protocol::kCommandByte);
  WriteText(command_, bytesFromByte2);
}

bool GameSide::Command(const std::string& bytesFromByte2, double seconds) {
  // Holding first keeps the engine from acting on the command file while it is only partly
  // written.
  Hold();
  WriteCommand(bytesFromByte2);
  Release();
  // Status '2' marks a finished answer. The wait can run up to `seconds`, 10 by default.
  return WaitUntil([&] { return AnswerByte(1) == '2'; }, seconds);
}

std::string GameSide::AnswerLine() {
  // ReadLine reads from the answer offset up to the end of the line.
  answer_.Seek(protocol::kAnswerByte);
  return ReadLine(answer_);
}

int GameSide::AnswerMove() {
  // Byte 2 is passed as the low half and byte 3 as the high half. A result of 0 means no move, as
  // a cut-short position gives.
  const unsigned char low = answer_.GetByteAt(2), high = answer_.GetByteAt(3);
  return protocol::MoveFromAnswerBytes(low, high);
}

std::string GameSide::ReadWholeFile(const std::string& name) const {
  std::ifstream in(folder_ + "/" + name, std::ios::binary);
  std::ostringstream content;
  // A missing file leaves the stream with nothing to copy, so the result is the empty string.
  content << in.rdbuf();
  return content.str();
}

StartedByStarter StartThroughStarter(const std::string& program, const std::vector<std::string>& arguments,
                                     const std::string& workingFolder) {
  int report[2];
  // If the pipe fails, both ids stay 0.
  if (pipe(report) != 0) return {};
  const pid_t starter = fork();
  if (starter == 0) {
    // The stand-in: start the program, say which it is, wait to be killed.
    close(report[0]);
    Process child = Process::Start(program, arguments, workingFolder);
    const int id = child.Id();
    ssize_t ignored = write(report[1], &id, sizeof id);
    (void)ignored;
    for (;;) pause();
  }
  close(report[1]);
  StartedByStarter started;
  started.starter = starter;
  // After a failed fork (starter < 0) or a short read, program stays or becomes 0.
  if (starter > 0 && read(report[0], &started.program, sizeof started.program) != sizeof started.program)
    started.program = 0;
  close(report[0]);
  return started;
}

bool ProcessEnds(int id, double seconds) {
  return GameSide::WaitUntil(
      [id] {
        std::ifstream in("/proc/" + std::to_string(id) + "/stat");
        std::string line;
        if (!std::getline(in, line)) return true;  // gone
        // The state letter follows ") " after the command name. rfind finds the last ')', so a
        // name that itself contains ')' is handled. For "12 (sleep) S …", close is 9 and line[11]
        // is 'S', so the result is false.
        const size_t close = line.rfind(')');
        return close != std::string::npos && close + 2 < line.size() && line[close + 2] == 'Z';
      },
      seconds);
}

std::vector<int> ChildrenOf(int id) {
  // The children file of the main thread lists direct children separated by spaces. A missing file
  // gives an empty list.
  std::ifstream in("/proc/" + std::to_string(id) + "/task/" + std::to_string(id) + "/children");
  std::vector<int> children;
  for (int child; in >> child;) children.push_back(child);
  return children;
}

}  // namespace zv::engines::testing
