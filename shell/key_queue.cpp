/*
 * Stores each press as two characters: the low bytes of the key code and of the shift state.
 * PeekKey reads the first pair; Inkey also removes it, or whatever remains when fewer than two
 * characters are left.
 */
#include "shell/key_queue.h"

void KeyQueueBuffer::AddKey(int keyCode, int shift) {
  KeyQueue += static_cast<char>(keyCode & 0xFF);
  KeyQueue += static_cast<char>(shift & 0xFF);
}

std::string KeyQueueBuffer::PeekKey(int16_t& shift) const {
  if (KeyQueue.empty()) {
    shift = 0;
    return {};
  }
  // A lone trailing code character reports shift 0.
  shift = KeyQueue.size() > 1 ? static_cast<unsigned char>(KeyQueue[1]) : 0;
  return KeyQueue.substr(0, 1);
}

std::string KeyQueueBuffer::Inkey(int16_t& shift) {
  std::string key = PeekKey(shift);
  KeyQueue.erase(0, KeyQueue.size() < 2 ? KeyQueue.size() : 2);
  return key;
}
