#pragma once
// The sky: a dome around the eye, light haze at the horizon turning to blue
// overhead, so that wherever the camera looks above or beyond the walls
// there is a sky instead of black. It moves with the eye, so it is never
// reached, and it is drawn without fog after the board: the pixels the
// board and the walls already cover are not shaded again.

#include "platform/matrix.h"
#include "platform/texture.h"
#include "render/field_collection.h"

class Sky {
 public:
  // Loads "sky.bmp"; without it the sky is the clear colour.
  Sky();
  // Draws the dome around `eye` on the current device.
  void Draw(const Vector3& eye);
  // The dome's mesh around `eye` (empty without the picture).
  DrawFieldCollection Dome(const Vector3& eye) const;

 private:
  TextureRef texture_;
};
