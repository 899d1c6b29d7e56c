#include "shell/camera.h"

#include <cmath>

#include "render/vectors.h"
#include "shell/key_codes.h"

namespace {

constexpr double kDegrees = 3.14159265358979 / 180.0;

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

void Camera::EdgeTurn(float px, float py) {
  int t = std::fabs(px) > 0.98f ? 2 * Sign(px) : 0;
  ViewAlpha = static_cast<float>((Whole(ViewAlpha) % 360 + 360 + t) % 360);
  if (std::fabs(py) > 0.98f) ViewBeta += 2 * Sign(py);
  ViewBeta = std::fmin(std::fmax(ViewBeta, -45.0f), 45.0f);
}

void Camera::Travel(float gameSpeed) {
  double a = ViewAlpha * kDegrees, b = ViewBeta * kDegrees;
  double v = static_cast<double>(Speed) * gameSpeed;
  ViewX += static_cast<float>(std::sin(a) * std::cos(b) * v);
  ViewZ += static_cast<float>(std::cos(a) * std::cos(b) * v);
  ViewY += static_cast<float>(std::sin(b) * v);
}

bool Camera::CameraKey(int key, int shift, float g) {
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
        ViewBeta = dir > 0 ? std::fmin(ViewBeta + 1, 45.0f) : std::fmax(ViewBeta - 1, -45.0f);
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

PickedSquare Camera::PickSquare(float px, float py) const {
  // The direction's horizontal part (sin a, cos a) is never zero, so none of
  // these vectors is.
  ViewVector d = ViewDirection();
  ViewVector r = ScaledToLength(CrossProduct({0, 1, 0}, d), 1);
  ViewVector u = ScaledToLength(CrossProduct(d, r), 1);
  d = ScaledToLength(d, 2.4f);
  ViewVector v = d + px * r + py * u;
  PickedSquare none;
  if (v.y == 0) return none;
  double t = -static_cast<double>(ViewY) / v.y;
  if (t <= 0) return none;
  double column = std::floor(ViewX + t * v.x), row = std::floor(ViewZ + t * v.z);
  // Checked as numbers first: a ray that grazes the ground lands far away.
  if (!(column >= 0 && column <= 7) || !(row >= 0 && row <= 7)) return none;
  return {static_cast<int16_t>(column), static_cast<int16_t>(row)};
}
