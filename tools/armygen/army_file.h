#pragma once
// The text of one army data file as the generator builds it: sound lines,
// step lines (piece letter, keyword, argument, variant tags, content) and the
// keyframe lines of the named sequences the steps play.
#include <sstream>
#include <string>
#include <vector>

#include "tools/armygen/rig.h"

namespace armygen {

class ArmyFile {
public:
  explicit ArmyFile(const Body& body) : body_(body) {}

  void AddSound(int slot, const std::string& file);

  // Adds a keyframe sequence; returns its name for step contents. A name
  // must be unique and may not be "0".
  const std::string& AddSequence(const std::string& name, const std::vector<Pose>& frames);

  // "$" letter "[" keyword "]" argument "#v"... "=" content. `argument` is
  // written as it stands: "(3)" or a piece letter or nothing.
  void AddStep(char piece, const std::string& keyword, const std::string& argument,
               const std::vector<int>& variants, const std::string& content);

  // The whole file: the sound lines, the step lines, then the keyframes.
  std::string Text() const;

  const Body& body() const { return body_; }

private:
  const Body& body_;
  std::ostringstream sounds_, steps_, keyframes_;
  std::vector<std::string> names_;
};

// A number as short as it can be written to 1e-3 ("0.25", "-1", "0").
std::string Number(double value);

// An amount of a "$" command, exact enough for figures to land on their
// squares (seven significant digits).
std::string Amount(double value);

}  // namespace armygen
