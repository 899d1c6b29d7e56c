#pragma once
// The figure interface: one army object per side draws every piece of that
// side. The game flow calls Draw once per frame for each occupied square with
// the square's animation record; the object plays the record's move script
// through its army data file and answers with the drawn figure and whether
// the current step has finished. FHuman and FRidu implement it.
#include <cstdint>
#include <string>

namespace zv {

class Figur {
public:
  virtual ~Figur() = default;

  // Figur: piece type 1..6 (pawn, knight, bishop, rook, queen, king).
  // Weiss: bit 0 set for White (facing +z), clear for Black (facing -z).
  // SubState: the script step now playing; Fortschritt: frames played in it;
  // Number: the move's variant number; FeldX, FeldY: the square 0..7;
  // Commands: the move script or "stand"; Recalc: rebuild the square's
  // figure (false redraws what was built last for the square).
  // Ready (out): the current step has finished with this frame.
  virtual void Draw(int16_t Figur, int16_t Weiss, int16_t SubState, int16_t Fortschritt,
                    int16_t Number, int16_t FeldX, int16_t FeldY, const std::string& Commands,
                    bool Recalc, bool& Ready) = 0;

  // The army data set: setting it reads the file GameType + ".dat".
  virtual std::string GameType() const = 0;
  virtual void GameType(const std::string& Wert) = 0;

  // Volume of the army's sounds in hundredths of a decibel (0 = full).
  virtual void SetVolume(int16_t Wert) = 0;
};

}  // namespace zv
