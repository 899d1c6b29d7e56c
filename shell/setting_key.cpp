#include "shell/setting_key.h"

#include <cctype>

SettingKey ResolveSettingKey(const std::string& key) {
  std::size_t p = key.find('_');
  SettingKey result;
  result.Name = key.substr(0, p);
  for (char& c : result.Name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  result.Rest = p == std::string::npos ? key : key.substr(p + 1);
  return result;
}
