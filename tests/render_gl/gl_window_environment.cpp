/*
 * Opens one window and GL device for every test in the program and offers the checks the rendering
 * tests share. Points are projected with the device's current world, view and projection
 * transforms to a pixel or an eye depth. Expected colours come from the same linear fog formula
 * the renderer is checked against. Frames are saved as PNG files under the folder the program
 * started in.
 */
#include "gl_window_environment.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "platform/png_file.h"
#include "platform/sdl/sdl_window.h"

namespace {
std::unique_ptr<Window> window;
std::string artefacts;
}  // namespace

void GlWindowEnvironment::SetUp() {
  // Recorded before any test changes the current directory, so artefacts always land in the
  // starting folder.
  artefacts = std::filesystem::current_path().string();
  WindowOptions options;
  options.fullscreen = false;
  options.width = 1280;
  options.height = 720;
  // Tests run uncapped; the frame-cap test switches the cap on and off itself.
  options.frameCap = false;
  window = OpenWindow(options);
}

void GlWindowEnvironment::TearDown() { window.reset(); }

Window& GlWindowEnvironment::TheWindow() { return *window; }

const std::string& GlWindowEnvironment::ArtefactFolder() { return artefacts; }

static Matrix4 ViewProjection(const Device& d) {
  return d.GetTransform(TransformState::World) * d.GetTransform(TransformState::View) *
         d.GetTransform(TransformState::Projection);
}

Pixel ProjectToPixel(const Device& device, const Vector3& p) {
  Vector4 c = TransformPoint(p, ViewProjection(device));
  // Perspective divide to normalised coordinates in -1..1, then x maps to 0..width (nx = 0 gives
  // 640 at 1280) and y is flipped because rows count downward.
  float nx = c.x / c.w, ny = c.y / c.w;
  return {static_cast<int>(std::floor((nx + 1) / 2 * device.BackBufferWidth())),
          static_cast<int>(std::floor((1 - ny) / 2 * device.BackBufferHeight()))};
}

float EyeDepth(const Device& device, const Vector3& p) {
  return TransformPoint(p, device.GetTransform(TransformState::World) *
                               device.GetTransform(TransformState::View))
      .z;
}

uint32_t Fogged(uint32_t color, uint32_t fog, float start, float end, float depth) {
  // Fog factor: with start 8 and end 32, depth 20 gives 0.5; depths up to 8 keep the full colour,
  // 32 and beyond give pure fog.
  float f = std::clamp((end - depth) / (end - start), 0.0f, 1.0f);
  uint32_t out = 0xFF000000u;
  for (int shift : {16, 8, 0}) {
    float c = (color >> shift & 0xFF) * f + (fog >> shift & 0xFF) * (1 - f);
    // Alpha is fixed at 0xFF; each channel is rounded to the nearest integer.
    out |= static_cast<uint32_t>(std::lround(c)) << shift;
  }
  return out;
}

// Alpha is ignored; only the largest RGB channel gap counts.
int ColorDistance(uint32_t a, uint32_t b) {
  int d = 0;
  for (int shift : {16, 8, 0})
    d = std::max(d, std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)));
  return d;
}

std::string Hex(uint32_t color) {
  char text[16];
  std::snprintf(text, sizeof text, "%08X", color);
  return text;
}

void SaveArtefact(const Image& frame, const std::string& name) {
  WritePngFile(artefacts + "/" + name, frame);
}

// The environment is registered before the tests run, so the window exists before any test;
// googletest deletes it afterwards.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new GlWindowEnvironment);
  return RUN_ALL_TESTS();
}
