#pragma once
// Virtual-key codes of the keys the game reacts to, as the window delivers
// them with each key-down event.

constexpr int kKeyBackspace = 8;
constexpr int kKeyTab = 9;
constexpr int kKeyEnter = 13;
constexpr int kKeyEscape = 27;
constexpr int kKeySpace = 32;
constexpr int kKeyPageUp = 33;
constexpr int kKeyPageDown = 34;
constexpr int kKeyHome = 36;
constexpr int kKeyLeft = 37;
constexpr int kKeyUp = 38;
constexpr int kKeyRight = 39;
constexpr int kKeyDown = 40;
constexpr int kKeyB = 66;
constexpr int kKeyM = 77;
constexpr int kKeyW = 87;
constexpr int kKeyF1 = 112;

// The shift state's bit for a Shift key held down (Control and Alt are 2 and 4).
constexpr int kShiftBit = 1;
