/*
 * Keeps a list of key/number settings in memory and mirrors it to one text file. Load reads the
 * file and hands its text to Parse, which turns each usable line into a setting and each unusable
 * one into a warning. Set changes the list and calls Write only when a value actually changed.
 * Write renders the list with Text into a temporary file and renames it over the old one. Keys
 * match in any letter case, and values pass through the number text form before they are stored,
 * so what is held equals what a reload would read.
 */
#include "platform/settings_file.h"

#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/user_folders.h"
#include "text/text.h"

namespace zv {
namespace {

constexpr std::size_t kMostKey = 200;

// Why `key` cannot be a key of the file; "" when it can.
std::string KeyFault(const std::string& key) {
  if (key.empty()) return "the key is empty";
  if (key.size() > kMostKey) return "the key is longer than " + std::to_string(kMostKey) + " characters";
  // Control characters, space, non-ASCII bytes, '=' and '#' are refused: '=' splits a line and a
  // leading '#' makes it a comment, so such a key could not be read back.
  for (unsigned char c : key)
    if (c <= ' ' || c >= 127 || c == '=' || c == '#') return "the key \"" + ShownText(key) + "\" is not a key";
  return "";
}

// The value as the file holds it: the number form writes rounding residue
// (below 1e-15) as 0, so that is what a setting is.
double AsWritten(double value) { return NumberAtStart(NumText(value)); }

// Gives the index of the first setting whose key matches ignoring letter case, or settings.size()
// when none does; a linear scan over at most kMostSettings entries.
std::size_t Find(const std::vector<SettingsFile::Setting>& settings, const std::string& key) {
  const std::string lowered = LowerText(key);
  for (std::size_t i = 0; i < settings.size(); ++i)
    if (LowerText(settings[i].first) == lowered) return i;
  return settings.size();
}

}  // namespace

std::vector<SettingsFile::Setting> SettingsFile::Parse(const std::string& text, const std::string& name,
                                                       std::vector<std::string>& warnings) {
  std::vector<Setting> settings;
  const std::vector<std::string> lines = SplitLines(text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string where = name + ", line " + std::to_string(i + 1) + ": ";
    const std::string& line = lines[i];
    // The length is checked before trimming, so leading and trailing spaces count towards the
    // limit.
    if (line.size() > kMostLine) {
      warnings.push_back(where + "the line is longer than " + std::to_string(kMostLine) +
                         " characters; skipped");
      continue;
    }
    const std::string trimmed = TrimText(line);
    if (trimmed.empty() || trimmed[0] == '#') continue;
    // Only the first '=' splits the line; the key is trimmed, but the value field is passed to
    // ReadNumber untrimmed.
    const std::size_t eq = trimmed.find('=');
    if (eq == std::string::npos) {
      warnings.push_back(where + "\"" + ShownText(trimmed) + "\" has no \"=\"; skipped");
      continue;
    }
    const std::string key = TrimText(trimmed.substr(0, eq));
    const std::string field = trimmed.substr(eq + 1);
    double value = 0;
    // The key is checked first, so a line with both a bad key and a bad value is reported for its
    // key only.
    std::string fault = KeyFault(key);
    if (fault.empty() && (!ReadNumber(field, value) || !std::isfinite(value)))
      fault = "the value \"" + ShownText(TrimText(field)) + "\" is no finite number";
    if (!fault.empty()) {
      warnings.push_back(where + fault + "; skipped");
      continue;
    }
    // Rounded through the text form, so a loaded value compares equal to what Set would store for
    // the same number.
    value = AsWritten(value);
    const std::size_t at = Find(settings, key);
    // A repeated key keeps the first spelling and position: "a=1" then "A=2" gives one setting "a"
    // with value 2.
    if (at < settings.size()) {
      settings[at].second = value;  // the later line counts
    } else if (settings.size() == kMostSettings) {
      warnings.push_back(where + "more than " + std::to_string(kMostSettings) + " settings; skipped");
    } else {
      settings.emplace_back(key, value);
    }
  }
  return settings;
}

std::string SettingsFile::Text(const std::vector<Setting>& settings) {
  // The header starts with '#', so Parse skips it when the file is read back.
  std::string text = "# Zorvane settings: written by the game whenever a setting changes.\n";
  for (const Setting& s : settings) text += s.first + "=" + NumText(s.second) + "\n";
  return text;
}

std::vector<std::string> SettingsFile::Load() {
  // Cleared first so that every early return below leaves no settings rather than stale ones.
  settings_.clear();
  std::vector<std::string> warnings;
  if (path_.empty()) return warnings;
  std::error_code ec;
  // A missing file gives no warning; only a failure to find out whether it exists does.
  if (!std::filesystem::exists(path_, ec)) {
    if (ec) warnings.push_back(path_ + ": " + ec.message());
    return warnings;
  }
  const std::uintmax_t size = std::filesystem::file_size(path_, ec);
  if (ec || !std::filesystem::is_regular_file(path_, ec)) {
    warnings.push_back(path_ + ": not a file that can be read; the defaults are taken");
    return warnings;
  }
  if (size > kMostBytes) {
    warnings.push_back(path_ + ": " + std::to_string(size) + " bytes, more than " +
                       std::to_string(kMostBytes) + "; the defaults are taken");
    return warnings;
  }
  std::ifstream in(path_, std::ios::binary);
  // The buffer is sized from file_size. If the read gets fewer bytes, for example because the file
  // shrank meanwhile, it fails and all settings are dropped.
  std::string text(static_cast<std::size_t>(size), '\0');
  if (!in.read(text.data(), static_cast<std::streamsize>(text.size()))) {
    warnings.push_back(path_ + ": cannot be read (" + std::strerror(errno) + "); the defaults are taken");
    return warnings;
  }
  settings_ = Parse(text, path_, warnings);
  return warnings;
}

std::string SettingsFile::Set(const std::string& key, double value) {
  // An unusable key or a non-finite value is ignored and returns "", the same as success.
  if (!KeyFault(key).empty() || !std::isfinite(value)) return "";
  value = AsWritten(value);
  const std::size_t at = Find(settings_, key);
  if (at < settings_.size()) {
    // Compared after rounding, so setting the same value again writes no file.
    if (settings_[at].second == value) return "";
    settings_[at].second = value;
  } else {
    // At the limit a new key is dropped without a message.
    if (settings_.size() == kMostSettings) return "";
    settings_.emplace_back(key, value);
  }
  // If Write fails, its reason is returned, but the change stays held in memory.
  return Write();
}

std::string SettingsFile::Write() const {
  // Without a path the settings live in memory only.
  if (path_.empty()) return "";
  const std::filesystem::path path(path_);
  const std::string folder = path.parent_path().string();
  if (const std::string trouble = MakeUserFolder(folder); !trouble.empty())
    return folder + ": " + trouble;
  // The temporary file sits beside the target so the rename stays within one folder; the process
  // id keeps two running games from sharing one temporary file.
  const std::string temporary = path_ + ".new-" + std::to_string(getpid());
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return temporary + ": " + std::strerror(errno);
    out << Text(settings_);
    out.flush();
    if (!out) {
      const std::string reason = std::strerror(errno);
      std::remove(temporary.c_str());
      return temporary + ": " + reason;
    }
  }
  // On failure the temporary file is removed and the old settings file is left as it was.
  if (std::rename(temporary.c_str(), path_.c_str()) != 0) {
    const std::string reason = std::strerror(errno);
    std::remove(temporary.c_str());
    return path_ + ": " + reason;
  }
  return "";
}

std::string SettingsFilePath() {
  // UserFolder already appends "/zorvane", so the file lands in that subfolder.
  const std::string folder = UserFolder("XDG_CONFIG_HOME", ".config");
  return folder.empty() ? "" : folder + "/settings.txt";
}

}  // namespace zv
