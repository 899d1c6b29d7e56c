/*
 * Logs a line when a menu has just come up; otherwise only a changed line, and only half a second
 * after the last one logged.
 */
#include "shell/pointer_log.h"

std::optional<std::string> PointerLog::Line(const std::string& line, double seconds, bool newMenu) {
  const bool due = !loggedAt_ || seconds - *loggedAt_ >= kLeastSeconds;
  if (!newMenu && (line == logged_ || !due)) return std::nullopt;
  logged_ = line;
  loggedAt_ = seconds;
  return line;
}
