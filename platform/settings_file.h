#pragma once
// The settings a player changed, kept from one run to the next in one text
// file ("settings.txt" in the player's configuration folder): one
// "key=value" line per setting, in the order they were first changed, the
// value in the game's own number form (text/text.h NumText). Lines starting
// with "#" and blank lines are comments.
//
// The file is only ever replaced whole: written to a temporary file in the
// same folder and renamed over the old one, so that a crash leaves the old
// file or the new one, never half a file. A line that cannot be read (no
// "=", a key too long or not printable, a value that is no finite number) is
// skipped with a warning naming the file and the line; the others count.

#include <string>
#include <utility>
#include <vector>

namespace zv {

class SettingsFile {
 public:
  // Limits of what is read: a longer line, a larger file or more settings
  // than this are not a settings file the game wrote.
  static constexpr std::size_t kMostLine = 1024;
  static constexpr std::size_t kMostBytes = 256 * 1024;
  static constexpr std::size_t kMostSettings = 1000;

  using Setting = std::pair<std::string, double>;

  // `path` is the file; "" keeps nothing (no folder to keep it in).
  explicit SettingsFile(std::string path) : path_(std::move(path)) {}

  const std::string& Path() const { return path_; }

  // Reads the file: a missing file gives no settings and no warning; every
  // other problem is a warning ("<file>, line <n>: <why>") and the lines
  // that can be read still count. Replaces what was held.
  std::vector<std::string> Load();

  // The settings held, in their order.
  const std::vector<Setting>& Settings() const { return settings_; }

  // Holds `value` for `key` (keys match in any letter case) and writes the
  // file when that changed it. "" on success or when nothing had to be
  // written, else the reason the file could not be written (the setting is
  // held all the same). A value that is no finite number is not kept.
  std::string Set(const std::string& key, double value);

  // The settings as the file holds them, and the reverse: the settings of
  // a text, with warnings naming `name` and the line.
  static std::string Text(const std::vector<Setting>& settings);
  static std::vector<Setting> Parse(const std::string& text, const std::string& name,
                                    std::vector<std::string>& warnings);

 private:
  std::string Write() const;

  std::string path_;
  std::vector<Setting> settings_;
};

// $XDG_CONFIG_HOME/zorvane/settings.txt, else ~/.config/zorvane/settings.txt;
// "" when neither gives a folder.
std::string SettingsFilePath();

}  // namespace zv
