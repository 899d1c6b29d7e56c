#pragma once
// The sky: a dome around the eye, light haze at the horizon turning to blue
// overhead, so that wherever the camera looks above or beyond the walls
// there is a sky instead of black. It moves with the eye, so it is never
// reached, and it is drawn without fog after the board: the pixels the
// board and the walls already cover are not shaded again, and the parts of
// the dome the room hides whole are not drawn at all.

#include "platform/matrix.h"
#include "platform/texture.h"
#include "render/field_collection.h"

// A box that hides everything behind it seen from any side: the room the
// board stands in, its ground and four walls (open only at the top, where
// whatever comes in meets the ground or a wall).
struct RoomBox {
  Vector3 low, high;
};

class Sky {
 public:
  // Loads "sky.bmp"; without it the sky is the clear colour.
  Sky();
  // Draws the dome around `eye` on the current device, leaving out what
  // `room` hides. The dome is built again only when the eye moves, so that
  // while the camera only turns it stays on the device.
  void Draw(const Vector3& eye, const RoomBox& room);
  // The dome's mesh around `eye` (empty without the picture): the
  // triangles that `room` hides whole from the eye are left out, as a
  // software rasteriser would test every pixel under them against the depth
  // of the room in vain (about a screenful a frame).
  DrawFieldCollection Dome(const Vector3& eye, const RoomBox& room) const;

 private:
  TextureRef texture_;
  DrawFieldCollection dome_;
  bool built_ = false;
  float builtFor_[9] = {};  // the eye and the room it was built for
};
