#pragma once
// The shared textures loaded at start, named by the 16-colour palette index
// the board, menus and figures use for surface colours, and the small device
// services the rest of the game calls: loading textures and sounds, fog,
// camera, float bits, vectors, and the orderly shutdown.
//
//   file              size     colour index
//   "gruen.bmp"       128x128   2 green
//   "braun.bmp"       128x128   6 brown
//   "grau.bmp"        128x128   7 light grey
//   "stdschwarz.bmp"  2x2       0 black
//   "gelb.bmp"        128x128  14 yellow
//   "hblau.bmp"       128x128   9 light blue
//   "rot.bmp"         128x128  12 light red
//   "hgruen.bmp"      128x128  10 light green
//   "stdweiss.bmp"    2x2      15 bright white
//   "haut.bmp"        128x128   (skin, by name)
//   "gruenbraun.bmp"  128x128   (by name)
//   the figures' side colours, 64x64, by name and only when present:
//   "tuchhell.bmp", "tuchdunkel.bmp" (cloth), "haarhell.bmp",
//   "haardunkel.bmp" (hair), "riduhell.bmp", "ridudunkel.bmp" (Ridu skin),
//   "metallhell.bmp", "metalldunkel.bmp" (helmets), "goldhell.bmp",
//   "golddunkel.bmp" (crowns)

#include <cstdint>
#include <string>

#include "platform/matrix.h"
#include "platform/sound.h"
#include "platform/texture.h"

// A BMP file from the current folder scaled to width x height with a full
// mip chain, on TheDevice(), drawn as `use` says. Throws std::runtime_error
// naming the file when it is missing or unreadable.
TextureRef LoadTexture(const std::string& file, int width, int height,
                       TextureUse use = TextureUse::AnySize);

// Loads the table above in its order; stops at the first file that fails
// (a missing side colour of the figures is skipped).
void LoadTextures();

// The table's texture of a colour index; empty for any other index or before
// LoadTextures.
TextureRef TextureByColorIndex(int16_t index);

// The table's texture loaded from `file` (for example "haut.bmp"); empty if
// the table has no such file.
TextureRef TextureByFileName(const std::string& file);

// Linear vertex fog from `start` to `end` (eye-space depth) towards `color`
// (0x00RRGGBB). The density is stored but has no visible effect.
void SetFog(float start, float end, int32_t color, float density);

// World = identity, view = left-handed look-at from `eye` to `at` with y up,
// projection = left-handed perspective, vertical field of view pi/4, the
// screen's aspect (so a wider screen shows more to the sides and nothing is
// stretched), near 0.1, far 1024.
void SetCamera(const Vector3& eye, const Vector3& at);

// Width through height of the picture the device draws (1 when it has no
// size). The screen's y from -1 to +1 spans the field of view; its x spans
// this many times as much.
float ScreenAspect();

// The bit pattern of a float as a signed 32-bit integer.
int32_t FloatBits(float value);

Vector3 MakeVector(float x, float y, float z);

// Releases the texture table; the window owner then closes the device.
void ShutdownDirectX();
