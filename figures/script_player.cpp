#include "figures/script_player.h"

#include <cctype>
#include <cmath>

#include "render/vectors.h"
#include "text/text.h"

namespace zv {
namespace {

struct PlayerState {
  Vector3 B, D, U, S;
  int equipment = 0;
  int sound = -1;
};

void ApplyCommand(const std::string& item, PlayerState& st) {
  if (item.size() < 2) return;
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(item[1])));
  const double written = item.size() > 2 ? NumberAtStart(item.substr(2)) : 0;
  const float amount = static_cast<float>(written == 0 ? 1 : written);
  switch (letter) {
    case 'V': st.B += amount * st.D; break;
    case 'T': st.B += amount * st.U; break;
    case 'R': st.B += amount * st.S; break;
    case 'A': {
      const float c = std::cos(amount), s = std::sin(amount);
      const float x = st.D.x;
      st.D.x = x * c - st.D.z * s;
      st.D.z = x * s + st.D.z * c;
      ScaleToLength(st.D, 1);
      st.S = CrossProduct(st.U, st.D);
      break;
    }
    case 'F': st.equipment = static_cast<int>(std::nearbyint(amount)); break;
    case 'S': st.sound = static_cast<int>(std::nearbyint(written)); break;
    default: break;  // other letters are ignored
  }
}

void Show(PlayedFrame& frame, int32_t keyframe, const PlayerState& st) {
  frame.Drawn = true;
  frame.Keyframe = keyframe;
  frame.Base = st.B;
  frame.Facing = st.D;
  frame.Up = st.U;
  frame.Equipment = st.equipment;
}

}  // namespace

PlayedFrame PlayScript(const ArmyData& army, const std::string& script, int E, int& P,
                       double gameSpeed, Vector3 B, Vector3 D, Vector3 U) {
  // Time in keyframes from the start of step 0. The small allowance keeps
  // 0.01 at exactly one keyframe per frame despite the rounding of 0.01.
  long t = E + static_cast<long>(std::floor(P * gameSpeed * 100 + 1e-6));
  if (t < 0) t = 0;
  P += 1;

  PlayerState st;
  st.B = B;
  st.D = D;
  st.U = U;
  ScaleToLength(st.U, 1);
  ScaleToLength(st.D, 1);
  st.S = CrossProduct(st.U, st.D);

  PlayedFrame frame;
  size_t start = 0;
  const std::string text = script;
  while (true) {
    // Items separated by ","; blanks and empty items do not count.
    size_t end = text.find(',', start);
    if (end == std::string::npos) end = text.size();
    std::string item;
    for (size_t i = start; i < end; ++i)
      if (text[i] != ' ') item += text[i];
    start = end + 1;
    bool more = start < text.size();
    if (more) {
      // Only empty items (",,") or blanks left count as none.
      more = text.find_first_not_of(", ", start) != std::string::npos;
    }

    if (!item.empty() && item[0] == '$') {
      ApplyCommand(item, st);
    } else if (!item.empty()) {
      const long n = army.SequenceFrames(item);
      if (t < n) {
        Show(frame, army.KeyframeStart(item, static_cast<int>(t)), st);
        if (t == 0 && st.sound >= 0) frame.SoundSlot = st.sound;
        if (t == n - 1 && !more) P = 0;
        return frame;
      }
      // Past this sequence: it ended on its last keyframe, which stays on
      // show if nothing follows (a step that ends in commands, an empty
      // step, a figure waiting for its partner).
      if (n > 0) Show(frame, army.KeyframeStart(item, static_cast<int>(n - 1)), st);
      t -= n;
      st.sound = -1;
    }
    if (!more) {
      P = 0;
      return frame;
    }
  }
}

}  // namespace zv
