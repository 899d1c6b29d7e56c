#pragma once
// The game's desktop icon: a knight in brass on a corner of a green and
// cream board, framed in brass on a walnut tile with rounded corners.
// Drawn from its outlines at every size, so small icons stay sharp.

#include "platform/image.h"

namespace datagen {

// The icon of `size` x `size` pixels; outside the tile it is transparent.
::Image DrawIcon(int size);

}  // namespace datagen
