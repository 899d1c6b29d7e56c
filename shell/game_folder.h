#pragma once
// The game runs in its own folder (where the program, the data files and the
// engines folder are), whatever folder it was started from.

#include <string>

// The folder holding the running program.
std::string ProgramFolder();
// Makes `folder` the current folder; throws std::runtime_error naming it
// when that fails.
void EnterGameFolder(const std::string& folder);
