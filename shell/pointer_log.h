#pragma once
// Which pointer positions of a menu go to the log: the position when a menu
// comes up, then a changed position at most twice a second. A position held
// back because it came too soon is written once the half second is over, so
// the log always ends on where the pointer came to rest.

#include <optional>
#include <string>

class PointerLog {
 public:
  static constexpr double kLeastSeconds = 0.5;

  // The line to log for the pointer at `line` at time `seconds` (any clock
  // that only goes forward); `newMenu` when a menu has just come up.
  std::optional<std::string> Line(const std::string& line, double seconds, bool newMenu);

 private:
  std::string logged_;
  std::optional<double> loggedAt_;
};
