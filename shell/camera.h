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

// A ray from the eye through a point of the screen.
struct ViewRay {
  ViewVector Origin, Direction;
};

// Where the eye may be: inside the walls (their inner faces at -3 and 11)
// below their top, and a little beyond them above it, so that the preset
// views behind each side's back rank stay possible; never under the ground
// or lost in the sky.
struct CameraBounds {
  static constexpr float kInnerLow = -2.7f, kInnerHigh = 10.7f;  // x and z inside the walls
  static constexpr float kOuterLow = -6.0f, kOuterHigh = 14.0f;  // x and z above the walls
  static constexpr float kWallTop = 4.3f;                         // eye height clear of the walls
  static constexpr float kLowest = 0.3f, kHighest = 14.0f;
  // Pitch: from steeply down to a little up; higher eyes may look up less,
  // so that the lower edge of the picture still reaches the board.
  static constexpr float kPitchLow = -65.0f, kPitchHigh = 10.0f;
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
  // The low view from White's side inside the walls, the backdrop of the
  // introduction.
  void ResetView() { SetView(4.0f, 3.2f, -2.6f, 0, -20); }
  // Behind each side's back rank, high enough to see the whole board with
  // the letters along its near edge.
  void SetViewWhite() { SetView(4.0f, 10.0f, -5.5f, 0, -60); }
  void SetViewBlack() { SetView(4.0f, 10.0f, 13.5f, 180, -60); }
  // The view of a side: +1 White, -1 Black.
  void SetViewOfSide(int side) { side < 0 ? SetViewBlack() : SetViewWhite(); }

  ViewVector Eye() const { return {ViewX, ViewY, ViewZ}; }
  // (sin a cos b, sin b, cos a): deliberately not of unit length; the
  // picture, the menu panel and picking all use this same direction.
  ViewVector ViewDirection() const;

  // Turns the view when the pointer (screen units) touches a screen edge,
  // by at most 45 degrees a second; `seconds` is the time since the last pass.
  void EdgeTurn(float pointerX, float pointerY, float seconds);
  // Drifts along the view by `Speed` scaled by the game speed.
  void Travel(float gameSpeed);
  // Handles a camera key of the free view (virtual-key code and shift
  // state); returns false when the key is not a camera key.
  bool CameraKey(int key, int shift, float gameSpeed);
  // The board square under the pointer (screen units -1..1) on a screen of
  // `aspect` (width through height).
  PickedSquare PickSquare(float pointerX, float pointerY, float aspect = 1) const;
  // The ray from the eye through the pointer; the same one PickSquare follows.
  ViewRay PointerRay(float pointerX, float pointerY, float aspect = 1) const;
  // Brings the eye back into CameraBounds (every motion ends with it).
  void Confine();
  // The highest pitch (degrees) at which the picture still shows the board
  // from the eye's place.
  float HighestPitch() const;

 private:
  bool MoveByKey(int key, int shift, float gameSpeed);
};
