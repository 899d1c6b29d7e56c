/*
 * Builds the text of an army data file in three separate buffers, so sound, step and keyframe
 * lines can be added in any order yet come out grouped. AddSequence writes one keyframe line per
 * pose, naming the first line and marking the others "0", and returns the stored name for step
 * contents. Text joins the buffers as sounds, steps, keyframes.
 */
#include "tools/armygen/army_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace armygen {

std::string Number(double value) {
  // Values this small are written "0" here, so -0.0002 never comes out as "-0".
  if (std::fabs(value) < 5e-4) return "0";
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", value);
  std::string s = text;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

std::string Amount(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.7g", value);
  return text;
}

void ArmyFile::AddSound(int slot, const std::string& file) {
  sounds_ << "$S[" << slot << "]=" << file << "\n";
}

const std::string& ArmyFile::AddSequence(const std::string& name, const std::vector<Pose>& frames) {
  // These characters are the separators of the step and keyframe lines, and "0" is the mark of a
  // continuation frame.
  if (name.empty() || name == "0" || name.find_first_of(",#]=$ \"") != std::string::npos)
    throw std::logic_error("bad sequence name \"" + name + "\"");
  if (std::find(names_.begin(), names_.end(), name) != names_.end())
    throw std::logic_error("sequence \"" + name + "\" made twice");
  if (frames.empty()) throw std::logic_error("sequence \"" + name + "\" has no frames");
  names_.push_back(name);
  bool first = true;
  for (const Pose& pose : frames) {
    keyframes_ << (first ? name : "0");
    for (float v : KeyframeValues(pose, body_)) keyframes_ << "," << Number(v);
    keyframes_ << "\n";
    first = false;
  }
  return names_.back();
}

void ArmyFile::AddStep(char piece, const std::string& keyword, const std::string& argument,
                       const std::vector<int>& variants, const std::string& content) {
  if (content.find_first_of("#]") != std::string::npos)
    throw std::logic_error("step content may hold neither \"#\" nor \"]\"");
  steps_ << "$" << piece << "[" << keyword << "]" << argument;
  for (int v : variants) steps_ << "#" << v;
  steps_ << "=" << content << "\n";
}

std::string ArmyFile::Text() const { return sounds_.str() + steps_.str() + keyframes_.str(); }

}  // namespace armygen
