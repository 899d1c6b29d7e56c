#pragma once
// The game's sound effects, one maker per file name of the data README.

#include <string>

#include "tools/datagen_sounds/wave.h"

namespace datagen {

Sound Click();
Sound Step();
Sound SwordClash();
Sound Blow();
Sound BowShot();
Sound Swing();
Sound Groan();
Sound Hiss();
Sound Fall();
Sound Fanfare();
Sound Refuse();

// Writes every sound into the folder; throws naming a file it cannot write.
void WriteSounds(const std::string& dir);

}  // namespace datagen
