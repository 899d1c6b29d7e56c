#pragma once
// The parts of a setting key as menu widgets name them: a name compared
// without regard to case, optionally followed by "_" and a rest that keeps
// its case (the option name of an engine's own settings).

#include <string>

struct SettingKey {
  std::string Name;  // in lower case
  std::string Rest;  // after the first "_", or the whole key when it has none
};

SettingKey ResolveSettingKey(const std::string& key);
