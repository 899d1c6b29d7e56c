/*
 * Splits a key at its first underscore; with none, Name is the whole key lowered and Rest the key
 * unchanged.
 */
#include "shell/setting_key.h"

#include "text/text.h"

SettingKey ResolveSettingKey(const std::string& key) {
  std::size_t p = key.find('_');
  SettingKey result;
  result.Name = zv::LowerText(key.substr(0, p));
  result.Rest = p == std::string::npos ? key : key.substr(p + 1);
  return result;
}
