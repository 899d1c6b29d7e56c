#pragma once
// Splitting of command lines. A command line holds commands separated by
// blanks; inside a command ";" stands for a comma and "#13" or "\n" for a
// line break. A command is a verb, optionally followed by "_" and an
// argument (which may itself contain "_").

#include <string>
#include <vector>

struct ShellCommand {
  std::string Verb;
  std::string Argument;
};

// The commands of a line in the order written; empty commands (two blanks
// in a row) are kept as empty strings so the caller can skip them.
std::vector<std::string> SplitCommandLine(const std::string& line);

// Verb and argument of one command: the text before and after its first "_".
ShellCommand SplitVerb(const std::string& command);
