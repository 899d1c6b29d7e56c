#pragma once
// The free camera the player looks through. It holds the eye position, the
// heading and pitch in degrees and a travel speed, and knows the three preset
// views, the key and mouse-edge motions and the ray from the eye through the
// pointer onto the ground that finds the board square under the pointer.

#include <cstdint>

#include "platform/matrix.h"

// A direction or position in world units (x right, y up, z away from White).
using ViewVector = Vector3;

// A board square found under the pointer; column -1 (or any negative
// column) means no square.
struct PickedSquare {
  int16_t Column = -1;
  int16_t Row = 0;
  bool OnBoard() const { return Column >= 0; }
};

class Camera {
 public:
  float ViewX = 0, ViewY = 0, ViewZ = 0;
  float ViewAlpha = 0;  // heading in degrees, 0 looks towards +z, 90 towards +x
  float ViewBeta = 0;   // pitch in degrees, negative looks down
  float Speed = 0;      // travel in steps per pass, may be negative
  bool MouseCamera = true;

  // Places the eye and stops any travel.
  void SetView(float x, float y, float z, float alpha, float beta);
  // The low view behind White's side; it stands outside the near wall and is
  // the backdrop of the menus, so the menus that lead back into play choose
  // White's view themselves.
  void ResetView() { SetView(4.0f, 2.0f, -6.0f, 0, 0); }
  void SetViewWhite() { SetView(4.0f, 7.2495832f, -4.5504217f, 0, -45); }
  void SetViewBlack() { SetView(4.0f, 7.2495832f, 12.550422f, 180, -45); }

  ViewVector Eye() const { return {ViewX, ViewY, ViewZ}; }
  // (sin a cos b, sin b, cos a): deliberately not of unit length; the
  // picture, the menu panel and picking all use this same direction.
  ViewVector ViewDirection() const;

  // Turns the view when the pointer (screen units) touches a screen edge.
  void EdgeTurn(float pointerX, float pointerY);
  // Drifts along the view by `Speed` scaled by the game speed.
  void Travel(float gameSpeed);
  // Handles a camera key of the free view (virtual-key code and shift
  // state); returns false when the key is not a camera key.
  bool CameraKey(int key, int shift, float gameSpeed);
  // The board square under the pointer (screen units -1..1).
  PickedSquare PickSquare(float pointerX, float pointerY) const;
};
