#include <algorithm>
#include <cmath>

#include "tools/datagen_common/image.h"
#include "tools/datagen_common/noise.h"
#include "tools/datagen_common/paint.h"
#include "tools/datagen_common/theme.h"
#include "tools/datagen_textures/textures.h"

namespace datagen {

namespace {

using namespace theme;

// A face the menu writes text on: exactly the panel colour, which is also
// the ground of the font, so letters show no box.
void Face(Image& image, int x0, int y0, int x1, int y1) {
  image.FillRect(x0, y0, x1, y1, kPanel);
}

void Rivet(Image& image, float cx, float cy, float r) {
  for (int y = int(cy - r - 1); y <= int(cy + r + 1); ++y) {
    for (int x = int(cx - r - 1); x <= int(cx + r + 1); ++x) {
      const float dx = x + 0.5f - cx, dy = y + 0.5f - cy, d = std::hypot(dx, dy);
      if (d > r + 0.5f) continue;
      const float light = std::clamp(0.6f - (dx + dy) / (2 * r), 0.0f, 1.0f);
      image.Blend(x, y, Mix(kBrassDark, kBrassLight, light), std::clamp(r + 0.5f - d, 0.0f, 1.0f));
    }
  }
}

// Button: a walnut face in a brass frame; the caption is written on the
// middle 80 percent.
Image Button() {
  Image image(512, 64, kPanel);
  BrassFrame(image, 0, 0, 512, 64, 6);
  BevelRect(image, 6, 6, 506, 58, 3, -0.35f);
  Face(image, 9, 9, 503, 55);
  Rivet(image, 22, 32, 5);
  Rivet(image, 490, 32, 5);
  return image;
}

// The lit button, shown under the pointer and with the keyboard's focus:
// the frame glows pale gold and bright arrowheads point at the caption. The
// face stays the panel colour, the ground of the letters.
Image LitButton() {
  Image image = Button();
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 512; ++x) {
      const int d = std::min({x, 511 - x, y, 63 - y});
      if (d < 9) image.Set(x, y, Mix(image.Get(x, y), kCream, d < 6 ? 0.6f : 0.25f));
    }
  for (const float tip : {34.0f, 478.0f}) {
    const float back = tip < 256 ? tip - 18 : tip + 18;
    FillPolygon(image, {{back, 18}, {tip, 32}, {back, 46}}, kBrassLight);
    FillPolygon(image, {{back + (tip - back) * 0.3f, 25}, {tip - (tip - back) * 0.2f, 32},
                        {back + (tip - back) * 0.3f, 39}},
                kCream);
  }
  return image;
}

// The frame round the widget that has the keyboard's focus: a plain warm
// yellow that stands out from the brass fittings and the walnut ground.
Image FocusFrame() {
  Image image(64, 64, Hex(0xFFE45C));
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
      image.Set(x, y, Scale(image.Get(x, y), 0.94f + 0.06f * ValueNoise(x / 8.0f, y / 8.0f, 8, 91)));
  return image;
}

// Slider: 115 columns of 4 pixels. Columns 0-94 are the track, drawn in
// pieces left and right of the knob; the knob picture lies in columns
// 0.85 to 0.99 of the width.
constexpr int kColumn = 4;
Image Slider() {
  Image image(115 * kColumn, 64, kPanel);
  const int track_end = 95 * kColumn;
  // A sunken groove with a brass wedge that grows towards the right.
  for (int x = 0; x < track_end; ++x) {
    const float t = float(x) / track_end;
    const float half = 3 + t * 8;
    for (int y = 32 - 12; y < 32 + 12; ++y) {
      const float d = std::abs(y + 0.5f - 32);
      const float cover = std::clamp(half - d + 0.5f, 0.0f, 1.0f);
      Rgb c = Mix(kPanelDark, Mix(kBrassDark, kBrass, 1 - d / (half + 1)), cover);
      if (y == 20) c = Scale(kPanelDark, 0.6f);
      if (y == 43) c = kPanelLight;
      image.Set(x, y, c);
    }
  }
  // The knob: an upright brass grip with three grooves.
  const int k0 = int(std::ceil(0.85f * 115 * kColumn)) + 1, k1 = int(0.99f * 115 * kColumn) - 1;
  BrassFrame(image, k0, 2, k1, 62, 5);
  for (int y = 7; y < 57; ++y)
    for (int x = k0 + 5; x < k1 - 5; ++x)
      image.Set(x, y, Mix(kBrass, kBrassLight, 0.3f * (1 - float(y - 7) / 50)));
  const int mid = (k0 + k1) / 2;
  for (int g = -1; g <= 1; ++g) {
    image.FillRect(mid + g * 10 - 1, 14, mid + g * 10 + 1, 50, kBrassDark);
    image.FillRect(mid + g * 10 + 1, 14, mid + g * 10 + 2, 50, kBrassLight);
  }
  return image;
}

// Check box: the left half unticked, the right half ticked.
Image Check() {
  Image image(128, 64, kPanel);
  for (int half = 0; half < 2; ++half) {
    const int x0 = half * 64;
    BrassFrame(image, x0 + 8, 8, x0 + 56, 56, 5);
    image.FillRect(x0 + 13, 13, x0 + 51, 51, kPanelDark);
    BevelRect(image, x0 + 13, 13, x0 + 51, 51, 3, -0.4f);
  }
  // The tick, with a dark shadow under it.
  const Point a{64 + 19, 33}, b{64 + 29, 44}, c{64 + 47, 18};
  ThickLine(image, {a.x + 1.5f, a.y + 1.5f}, {b.x + 1.5f, b.y + 1.5f}, 7, Scale(kPanelDark, 0.6f));
  ThickLine(image, {b.x + 1.5f, b.y + 1.5f}, {c.x + 1.5f, c.y + 1.5f}, 7, Scale(kPanelDark, 0.6f));
  ThickLine(image, a, b, 7, kBrassLight);
  ThickLine(image, b, c, 7, kBrassLight);
  return image;
}

// List: three lines of entries (previous, current, next) in the left
// 88 percent, a pointer at the current one; an arrow column on the right,
// up in its upper half, down in its lower half. The menu writes the entries
// from 5% of the width and 12.5% of the height on, over 80% x 75%.
Image List() {
  Image image(512, 128, kPanel);
  const int split = int(0.88f * 512);
  BrassFrame(image, 0, 0, 512, 128, 6);
  BevelRect(image, 6, 6, 506, 122, 3, -0.35f);
  Face(image, 9, 9, split - 3, 119);
  // A brass pointer at the current entry, left of the text.
  FillPolygon(image, {{10, 54}, {22, 64}, {10, 74}}, kBrass);
  image.FillRect(split - 3, 6, split + 3, 122, kBrassDark);
  image.FillRect(split - 1, 6, split + 1, 122, kBrass);
  image.FillRect(split + 3, 9, 503, 119, kPanelLight);
  image.FillRect(split + 3, 63, 503, 65, kPanelDark);
  const float cx = (split + 3 + 503) / 2.0f;
  FillPolygon(image, {{cx, 20}, {cx + 16, 48}, {cx - 16, 48}}, kBrassLight);
  FillPolygon(image, {{cx - 16, 80}, {cx + 16, 80}, {cx, 108}}, kBrassLight);
  return image;
}

// A framed panel that quick help, info and dialogs put behind their text.
// It is shown stretched over wide areas, so its frame is drawn half as thick
// across as up and down.
Image Panel() {
  Image wide(512, 256, kPanel);
  BrassFrame(wide, 0, 0, 512, 256, 8);
  BevelRect(wide, 8, 8, 504, 248, 4, -0.3f);
  Image image(256, 256);
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x) image.Set(x, y, Mix(wide.Get(2 * x, y), wide.Get(2 * x + 1, y), 0.5f));
  Face(image, 6, 12, 250, 244);
  return image;
}

}  // namespace

void WriteMenuPictures(const std::string& dir) {
  Button().WriteBmp(dir + "/button.bmp");
  LitButton().WriteBmp(dir + "/button_lit.bmp");
  FocusFrame().WriteBmp(dir + "/focus.bmp");
  Slider().WriteBmp(dir + "/slider.bmp");
  Check().WriteBmp(dir + "/check.bmp");
  List().WriteBmp(dir + "/list.bmp");
  Panel().WriteBmp(dir + "/panel.bmp");
}

}  // namespace datagen
