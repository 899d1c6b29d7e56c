#include "input/mouse_cursor.h"

#include "render/round_shapes.h"
#include "render/texture_table.h"
#include "render/tube.h"
#include "render/vectors.h"

namespace {

// The screen's right and up directions for the camera, and its view
// direction shortened to the arrow's distance from the eye. At 0.12 in
// front of the eye a vertical field of view of π/4 spans about ±0.05, so the
// cursor's ±1 maps onto the whole screen with a factor of 1/20 up and down
// and aspect/20 across.
struct CursorFrame {
  Vector3 forward, right, up;
};

CursorFrame FrameOf(const Vector3& direction, const Vector3& up_hint) {
  Vector3 d = ScaledToLength(direction, 1.0f);
  Vector3 u = ScaledToLength(up_hint, 1.0f);
  const Vector3 r0 = CrossProduct(d, u);
  u = CrossProduct(r0, d);
  Vector3 r = CrossProduct(u, d);
  return {ScaledToLength(d, 0.12f), ScaledToLength(r, 1.0f), ScaledToLength(u, 1.0f)};
}

}  // namespace

Vector3 MouseCursorTip(const Vector3& eye, const Vector3& direction, const Vector3& up, float x,
                       float y, float aspect) {
  const CursorFrame f = FrameOf(direction, up);
  return eye + f.forward + f.up * (y / 20) + f.right * (x * aspect / 20);
}

DrawFieldCollection MakeMouseCursor(const Vector3& eye, const Vector3& direction, const Vector3& up,
                                    float x, float y, int16_t style, float aspect) {
  DrawFieldCollection arrow;
  if (style != 0 && style != 1) return arrow;
  const CursorFrame f = FrameOf(direction, up);
  const Vector3 tip = MouseCursorTip(eye, direction, up, x, y, aspect);
  const TextureRef texture = TextureByColorIndex(static_cast<int16_t>(7 * style + 7));
  const Vector3 w = f.right - f.up;  // towards the lower right
  AddCone(arrow, tip + w / 500, tip, 0.001f, texture, 6);
  AddTube(arrow, tip + w / 250, 0.0003f, tip + w / 1000, 0.0003f, texture, 6, 6);
  // The outline: the same arrow in black, wider by kRim on every side (at
  // 0.12 in front of the eye 0.0002 world units are about 1.5 pixels of a
  // 720-line picture); the head is a narrow cone, so its point reaches three
  // rims beyond the tip to keep the rim as wide there. It is pushed away
  // from the eye by scaling about the eye, which leaves its picture where it
  // was, far enough that all of it lies behind the arrow: the arrow covers
  // it but for its rim.
  constexpr float kRim = 0.0002f, kBehind = 1.03f;
  const TextureRef black = TextureByColorIndex(0);
  const Vector3 along = ScaledToLength(w, 1.0f) * kBehind;
  const Vector3 t = eye + (tip - eye) * kBehind, v = w * kBehind;
  AddCone(arrow, t + v / 500 + along * kRim, t - along * (3 * kRim),
          (0.001f + 1.5f * kRim) * kBehind, black, 6);
  AddTube(arrow, t + v / 250 + along * kRim, (0.0003f + kRim) * kBehind, t + v / 1000,
          (0.0003f + kRim) * kBehind, black, 6, 6);
  return arrow;
}

void DrawMouseCursor(const Vector3& eye, const Vector3& direction, const Vector3& up, float x,
                     float y, int16_t style) {
  MakeMouseCursor(eye, direction, up, x, y, style, ScreenAspect()).Draw();
}
