#pragma once
// The queue of key presses not handled yet. The window's key-down event
// appends two characters per press: the virtual-key code, then the shift
// state; the main loop takes one press per pass.

#include <cstdint>
#include <string>

class KeyQueueBuffer {
 public:
  std::string KeyQueue;

  void AddKey(int keyCode, int shift);
  // The first key as a one-character string and its shift state; an empty
  // string and 0 when no key waits.
  std::string PeekKey(int16_t& shift) const;
  // As PeekKey, and the key leaves the queue.
  std::string Inkey(int16_t& shift);
  bool Empty() const { return KeyQueue.empty(); }
};

// The key code of a key taken from the queue (0 for none).
inline int KeyCodeOf(const std::string& key) {
  return key.empty() ? 0 : static_cast<unsigned char>(key[0]);
}
