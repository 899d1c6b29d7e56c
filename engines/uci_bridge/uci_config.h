// Which external engine a bridge program runs: a small text file beside the
// program, named after it ("stockfish" reads "stockfish.uci"), so that every
// further UCI engine is one more name for the same bridge program (a link
// or a copy) with a file of its own:
//
//   # comment
//   name=Stockfish                  the name the bridge shows
//   command=stockfish               the program and its arguments
//   option=Threads=1                a "setoption" sent once at start (any number)
//   wait=10                         seconds the engine may take to answer
//                                   "uci", "isready" and "stop" (default 10)
//
// A command without "/" is looked for on PATH and in /usr/games and
// /usr/local/games; one with "/" is taken relative to the file's folder.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace zv::engines {

struct UciConfig {
  std::string name;
  std::vector<std::string> command;  // program, then its arguments
  std::vector<std::pair<std::string, std::string>> options;
  double waitSeconds = 10;
};

// The config file of a program: its folder, its name + ".uci".
std::string UciConfigPath(const std::string& programPath);

// Reads the file into config; "" on success, else the error naming the file
// (and the line where one is at fault).
std::string ReadUciConfig(const std::string& path, UciConfig& config);

// The program file a command's first word names, or "" with `error` naming
// it and where it was looked for. `folder` is the config file's folder. The
// bridge program itself (under any name) is never taken, so a bridge named
// like its engine cannot start itself.
std::string FindUciProgram(const std::string& program, const std::string& folder, std::string& error);

}  // namespace zv::engines
