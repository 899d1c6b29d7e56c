#include "shell/camera.h"

#include <algorithm>
#include <cmath>

#include "render/vectors.h"
#include "shell/key_codes.h"

namespace {

constexpr double kDegrees = 3.14159265358979 / 180.0;
constexpr float kEdgeTurnDegreesPerSecond = 45.0f;

// Nearest whole number, halves to the even neighbour.
long Whole(double x) { return std::lrint(x); }

int Sign(double x) { return (x > 0) - (x < 0); }

}  // namespace

void Camera::SetView(float x, float y, float z, float alpha, float beta) {
  ViewX = x;
  ViewY = y;
  ViewZ = z;
  ViewAlpha = alpha;
  ViewBeta = beta;
  Speed = 0;
}

ViewVector Camera::ViewDirection() const {
  double a = ViewAlpha * kDegrees, b = ViewBeta * kDegrees;
  return {static_cast<float>(std::sin(a) * std::cos(b)), static_cast<float>(std::sin(b)),
          static_cast<float>(std::cos(a))};
}

void Camera::EdgeTurn(float px, float py, float seconds) {
  // A pass that came late turns no further than one of a tenth of a second.
  const float step = kEdgeTurnDegreesPerSecond * std::fmin(std::fmax(seconds, 0.0f), 0.1f);
  if (std::fabs(px) > 0.98f) ViewAlpha = std::fmod(ViewAlpha + step * Sign(px) + 360.0f, 360.0f);
  if (std::fabs(py) > 0.98f) ViewBeta += step * Sign(py);
  Confine();
}

float Camera::HighestPitch() const {
  // The lower edge of the picture lies half the field of view (22.5
  // degrees) below the view; it must meet the ground before the far side of
  // the board. The pitch as set is flatter than the view it gives
  // (tan(view) = sin(pitch)), so the limit is converted back.
  constexpr double kHalfField = 22.5, kHalfDiagonal = 5.66, kMargin = 2;
  const double across = std::hypot(ViewX - 4.0, ViewZ - 4.0) + kHalfDiagonal;
  const double viewUp = kHalfField - std::atan2(std::fmax(ViewY, 0.0f), across) / kDegrees - kMargin;
  const double pitch = std::asin(std::clamp(std::tan(viewUp * kDegrees), -1.0, 1.0)) / kDegrees;
  return static_cast<float>(std::fmin(pitch, CameraBounds::kPitchHigh));
}

void Camera::Confine() {
  using B = CameraBounds;
  ViewBeta = std::fmax(ViewBeta, B::kPitchLow);
  auto clamp = [](float v, float low, float high) { return std::fmin(std::fmax(v, low), high); };
  // Outside the walls the eye must be above them: of the two ways back,
  // over the wall or inside it, take the shorter (so an eye that walks into
  // a wall stays in front of it, and one that sinks beyond it stays above).
  const float insideX = clamp(ViewX, B::kInnerLow, B::kInnerHigh);
  const float insideZ = clamp(ViewZ, B::kInnerLow, B::kInnerHigh);
  const float across = std::fmax(std::fabs(ViewX - insideX), std::fabs(ViewZ - insideZ));
  if (across > 0 && ViewY < B::kWallTop) {
    if (across <= B::kWallTop - ViewY) {
      ViewX = insideX;
      ViewZ = insideZ;
    } else {
      ViewY = B::kWallTop;
    }
  }
  ViewX = clamp(ViewX, B::kOuterLow, B::kOuterHigh);
  ViewZ = clamp(ViewZ, B::kOuterLow, B::kOuterHigh);
  ViewY = clamp(ViewY, B::kLowest, B::kHighest);
  // From very high up even the lowest pitch may not reach the board; the
  // lowest pitch then wins.
  ViewBeta = std::fmax(std::fmin(ViewBeta, HighestPitch()), B::kPitchLow);
}

void Camera::Travel(float gameSpeed) {
  double a = ViewAlpha * kDegrees, b = ViewBeta * kDegrees;
  double v = static_cast<double>(Speed) * gameSpeed;
  ViewX += static_cast<float>(std::sin(a) * std::cos(b) * v);
  ViewZ += static_cast<float>(std::cos(a) * std::cos(b) * v);
  ViewY += static_cast<float>(std::sin(b) * v);
  if (v != 0) Confine();
}

bool Camera::CameraKey(int key, int shift, float g) {
  const bool handled = MoveByKey(key, shift, g);
  if (handled) Confine();
  return handled;
}

bool Camera::MoveByKey(int key, int shift, float g) {
  double a = ViewAlpha * kDegrees, b = ViewBeta * kDegrees;
  float step = 5 * g;
  float sa = static_cast<float>(std::sin(a)), ca = static_cast<float>(std::cos(a));
  float sb = static_cast<float>(std::sin(b)), cb = static_cast<float>(std::cos(b));
  bool shifted = shift != 0;
  switch (key) {
    case kKeyPageUp:
    case kKeyPageDown: {
      float dir = key == kKeyPageUp ? 1.0f : -1.0f;
      if (!shifted) {
        Speed += dir;
      } else {
        ViewX -= dir * step * sa * sb;
        ViewZ -= dir * step * ca * sb;
        ViewY += dir * step * cb;
      }
      return true;
    }
    case kKeyLeft:
      if (!shifted) {
        ViewAlpha = static_cast<float>((Whole(ViewAlpha - 2) % 360 + 360) % 360);
      } else {
        ViewX -= step * ca;
        ViewZ += step * sa;
      }
      return true;
    case kKeyRight:
      if (!shifted) {
        ViewAlpha = static_cast<float>(Whole(ViewAlpha + 2) % 360);
      } else {
        ViewX += step * ca;
        ViewZ -= step * sa;
      }
      return true;
    case kKeyUp:
    case kKeyDown: {
      float dir = key == kKeyUp ? 1.0f : -1.0f;
      if (!shifted) {
        ViewBeta += dir;  // kept within its range by Confine
      } else {
        ViewX += dir * step * sa * cb;
        ViewZ += dir * step * ca * cb;
        ViewY += dir * step * sb;
      }
      return true;
    }
    case kKeyW:
      SetViewWhite();
      return true;
    case kKeyB:
      SetViewBlack();
      return true;
    default:
      return false;
  }
}

ViewRay Camera::PointerRay(float px, float py, float aspect) const {
  // The direction's horizontal part (sin a, cos a) is never zero, so none of
  // these vectors is.
  ViewVector d = ViewDirection();
  ViewVector r = ScaledToLength(CrossProduct({0, 1, 0}, d), 1);
  ViewVector u = ScaledToLength(CrossProduct(d, r), 1);
  d = ScaledToLength(d, 2.4f);
  return {Eye(), d + (px * aspect) * r + py * u};
}

PickedSquare Camera::PickSquare(float px, float py, float aspect) const {
  const ViewVector v = PointerRay(px, py, aspect).Direction;
  PickedSquare none;
  if (v.y == 0) return none;
  double t = -static_cast<double>(ViewY) / v.y;
  if (t <= 0) return none;
  double column = std::floor(ViewX + t * v.x), row = std::floor(ViewZ + t * v.z);
  // Checked as numbers first: a ray that grazes the ground lands far away.
  if (!(column >= 0 && column <= 7) || !(row >= 0 && row <= 7)) return none;
  return {static_cast<int16_t>(column), static_cast<int16_t>(row)};
}
