// Runs one of our command-line programs and keeps what it printed.
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace zv::test {

struct ProgramRun {
  int status = -1;     // the exit status; -1 when the program did not end normally
  std::string output;  // standard output
  std::string errors;  // standard error
};

// Runs "program arguments" through the shell.
inline ProgramRun RunProgram(const std::string& program, const std::string& arguments) {
  const std::filesystem::path errorFile =
      std::filesystem::temp_directory_path() / ("zorvane-run-" + std::to_string(getpid()) + ".err");
  const std::string command = program + " " + arguments + " 2>" + errorFile.string();
  ProgramRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.output.append(buffer, n);
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream errors(errorFile);
  std::ostringstream text;
  text << errors.rdbuf();
  run.errors = text.str();
  std::filesystem::remove(errorFile);
  return run;
}

}  // namespace zv::test
