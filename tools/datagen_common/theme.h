#pragma once
// The colours of the menu theme, walnut panels with brass fittings and cream
// lettering, shared by the font and the menu pictures. The font's ground is
// the panel colour, so text drawn on a panel face shows no box around it.

#include "tools/datagen_common/image.h"

namespace datagen::theme {

inline const Rgb kPanel = Hex(0x422B1B);       // faces of panels, buttons, lists
inline const Rgb kPanelDark = Hex(0x2A1B10);   // grooves and shadows
inline const Rgb kPanelLight = Hex(0x5E3F28);  // raised edges
inline const Rgb kBrass = Hex(0xC9A048);
inline const Rgb kBrassLight = Hex(0xF0D488);
inline const Rgb kBrassDark = Hex(0x7A5822);
inline const Rgb kCream = Hex(0xF2E4BE);       // lettering

}  // namespace datagen::theme
