/*
 * Holds a lazily built static table of BMP textures, each slot giving a file, a square side in
 * pixels, a palette index (or -1) and whether the file may be absent. LoadTextures fills the slots
 * through LoadTexture, and the two lookups then scan the table in order by colour index or by file
 * name, returning the first match. Before LoadTextures, or after ShutdownDirectX, every slot is
 * empty. The fog, camera and aspect helpers write device state directly and share nothing with the
 * table.
 */
#include "render/texture_table.h"

#include <cstring>
#include <vector>

#include "platform/bmp_file.h"
#include "platform/device.h"
#include "platform/image.h"
#include "platform/record_file_name.h"

namespace {

// Slots are written as file, side, colour index and texture, so a slot given only four values
// keeps optional false and its missing file makes LoadTextures throw.
struct TableSlot {
  const char* file;
  int size;
  int16_t colorIndex;  // -1: reached by file name only
  TextureRef texture;
  bool optional = false;  // a missing file leaves the slot empty
};

std::vector<TableSlot>& Table() {
  // A function-local static is built on the first call, so the table exists before any lookup,
  // whatever order other globals start in.
  static std::vector<TableSlot> table = {
      {"gruen.bmp", 128, 2, nullptr},     {"braun.bmp", 128, 6, nullptr},
      {"grau.bmp", 128, 7, nullptr},      {"stdschwarz.bmp", 2, 0, nullptr},
      {"gelb.bmp", 128, 14, nullptr},     {"hblau.bmp", 128, 9, nullptr},
      {"rot.bmp", 128, 12, nullptr},      {"hgruen.bmp", 128, 10, nullptr},
      {"stdweiss.bmp", 2, 15, nullptr},   {"haut.bmp", 128, -1, nullptr},
      {"gruenbraun.bmp", 128, -1, nullptr},
      // The figures' colours of each side; without them the figures wear
      // their army's colours on both sides.
      {"tuchhell.bmp", 64, -1, nullptr, true},   {"tuchdunkel.bmp", 64, -1, nullptr, true},
      {"haarhell.bmp", 64, -1, nullptr, true},   {"haardunkel.bmp", 64, -1, nullptr, true},
      {"riduhell.bmp", 64, -1, nullptr, true},   {"ridudunkel.bmp", 64, -1, nullptr, true},
      {"metallhell.bmp", 64, -1, nullptr, true}, {"metalldunkel.bmp", 64, -1, nullptr, true},
      {"goldhell.bmp", 64, -1, nullptr, true},   {"golddunkel.bmp", 64, -1, nullptr, true},
  };
  return table;
}

}  // namespace

TextureRef LoadTexture(const std::string& file, int width, int height, TextureUse use) {
  constexpr int kLargestSide = 8192;
  // The size is checked before the file is read, so a request of 0x128 throws "file: bad texture
  // size 0x128" without touching the disk.
  if (width < 1 || height < 1 || width > kLargestSide || height > kLargestSide)
    throw std::runtime_error(file + ": bad texture size " + std::to_string(width) + "x" +
                             std::to_string(height));
  Image picture = ReadBmpFile(zv::ResolveFileName(file));
  TextureRef texture =
      TheDevice().CreateTexture(BuildMipChain(ScaleImage(picture, width, height)), file, use);
  // The texture records the BMP's own size, not the scaled one: a 256x64 file loaded at 128x128
  // reports 256x64.
  texture->SetPictureSize(picture.width, picture.height);
  return texture;
}

void LoadTextures() {
  for (TableSlot& slot : Table()) {
    if (slot.optional && !zv::FileExists(slot.file)) {
      // The reset drops any texture a slot kept from an earlier LoadTextures call, so a side
      // colour removed since then is no longer used.
      slot.texture.reset();
      continue;
    }
    // A throw here ends the loop, leaving later slots as they were before this call.
    slot.texture = LoadTexture(slot.file, slot.size, slot.size);
  }
}

TextureRef TextureByColorIndex(int16_t index) {
  // Negative indexes return at once, so the slots marked -1 are found only by file name.
  if (index < 0) return nullptr;
  for (const TableSlot& slot : Table())
    if (slot.colorIndex == index) return slot.texture;
  return nullptr;
}

TextureRef TextureByFileName(const std::string& file) {
  for (const TableSlot& slot : Table())
    if (strcasecmp(slot.file, file.c_str()) == 0) return slot.texture;
  return nullptr;
}

void SetFog(float start, float end, int32_t color, float density) {
  Device& d = TheDevice();
  d.SetRenderState(RenderState::FogEnable, 1);
  // Table fog is switched off and vertex fog set to linear, so start and end act as eye-space
  // depths.
  d.SetRenderState(RenderState::FogTableMode, 0);
  d.SetRenderState(RenderState::FogVertexMode, kFogModeLinear);
  d.SetRenderState(RenderState::RangeFogEnable, 0);
  d.SetRenderState(RenderState::FogStart, FloatBits(start));
  d.SetRenderState(RenderState::FogEnd, FloatBits(end));
  d.SetRenderState(RenderState::FogColor, color);
  d.SetRenderState(RenderState::FogDensity, FloatBits(density));
}

void SetCamera(const Vector3& eye, const Vector3& at) {
  Device& d = TheDevice();
  d.SetTransform(TransformState::World, Matrix4::Identity());
  d.SetTransform(TransformState::View, LookAtLH(eye, at, {0, 1, 0}));
  d.SetTransform(TransformState::Projection,
                 PerspectiveFovLH(0.785398f, ScreenAspect(), 0.1f, 1024.0f));
}

float ScreenAspect() {
  const Device& d = TheDevice();
  const int w = d.BackBufferWidth(), h = d.BackBufferHeight();
  // A device with a zero width or height gives 1 rather than dividing by zero; a 1920x1080 back
  // buffer gives about 1.78.
  return w > 0 && h > 0 ? static_cast<float>(w) / static_cast<float>(h) : 1.0f;
}

int32_t FloatBits(float value) {
  int32_t bits;
  // Copying the bytes keeps the float's exact bit pattern, for example 1.0f becomes 0x3F800000.
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

Vector3 MakeVector(float x, float y, float z) { return {x, y, z}; }

void ShutdownDirectX() {
  for (TableSlot& slot : Table()) slot.texture.reset();
  // Unbinding the device texture as well means no table texture is still held by the device after
  // the slots are emptied.
  TheDevice().SetTexture(nullptr);
}
