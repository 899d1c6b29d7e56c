/*
 * Splits a command line into commands and each command into verb and argument.
 */
#include "shell/command_line.h"

#include "menu/fields.h"

std::vector<std::string> SplitCommandLine(const std::string& line) {
  // The added blank ends the last command with a separator: "a  b" becomes "a,,b," before popping.
  std::string text = line + " ";
  text.erase(0, text.find_first_not_of(' '));
  for (char& c : text)
    if (c == ' ') c = ',';
  std::vector<std::string> commands;
  while (!text.empty()) {
    if (text.find(',') == std::string::npos) text += ',';  // never stall
    commands.push_back(PopTextField(text));
  }
  return commands;
}

ShellCommand SplitVerb(const std::string& command) {
  // Only the first underscore splits: move_e2_e4 gives verb move and argument e2_e4.
  std::size_t p = command.find('_');
  if (p == std::string::npos) return {command, {}};
  return {command.substr(0, p), command.substr(p + 1)};
}
