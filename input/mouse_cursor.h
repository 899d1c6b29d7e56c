#pragma once
// The mouse pointer: a small 3D arrow (a cone for the head, a thin tube for
// the shaft) placed just in front of the camera, so that it is drawn with the
// scene's own projection and needs no 2D overlay. Its tip lands on the screen
// point (x, y) in screen units (−1 to 1, y up) given the camera's eye, view
// direction and up vector and the screen's aspect (width through height).
// Style 0 draws it grey, style 1 yellow; any other style draws nothing. A
// black outline a pixel or two wide lies just behind it, so that it shows
// on any background: the light arrow on dark ground, the outline on light.

#include <cstdint>

#include "platform/matrix.h"
#include "render/field_collection.h"

// The arrow's mesh (empty for a style other than 0 or 1).
DrawFieldCollection MakeMouseCursor(const Vector3& eye, const Vector3& direction, const Vector3& up,
                                    float x, float y, int16_t style, float aspect);

// Builds the arrow for the device's picture and draws it at once.
void DrawMouseCursor(const Vector3& eye, const Vector3& direction, const Vector3& up, float x,
                     float y, int16_t style);

// Where the arrow's tip lies in the world.
Vector3 MouseCursorTip(const Vector3& eye, const Vector3& direction, const Vector3& up, float x,
                       float y, float aspect);
