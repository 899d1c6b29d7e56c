#pragma once
// One 1280x720 window with its GL device for the whole test program (run
// under xvfb-run), and the helpers the rendering tests share: projecting a
// world point to a pixel, comparing colours, saving frames as artefacts.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/device.h"
#include "platform/window.h"

class GlWindowEnvironment : public ::testing::Environment {
 public:
  void SetUp() override;
  void TearDown() override;
  static Window& TheWindow();
  // Folder the program started in: screenshots are saved there.
  static const std::string& ArtefactFolder();
};

struct Pixel {
  int x, y;
};

// Where a world point lands on the screen under the device's transforms.
Pixel ProjectToPixel(const Device& device, const Vector3& p);
// Eye-space depth of a world point (what linear fog is computed from).
float EyeDepth(const Device& device, const Vector3& p);

// Linear fog: the colour mixed towards the fog colour by
// (end - depth) / (end - start), clamped to 0..1.
uint32_t Fogged(uint32_t color, uint32_t fog, float start, float end, float depth);

// Largest difference of the red, green and blue channels.
int ColorDistance(uint32_t a, uint32_t b);

std::string Hex(uint32_t color);

void SaveArtefact(const Image& frame, const std::string& name);
