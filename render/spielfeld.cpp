#include "render/spielfeld.h"

#include <stdexcept>

#include "platform/device.h"
#include "platform/record_file.h"
#include "render/flat_shapes.h"
#include "render/texture_table.h"
#include "text/line_io.h"
#include "text/text.h"

namespace {

constexpr int kTextureSize = 128;
// The ground reaches 3 units beyond the board on every side, just below it;
// the walls stand on its edges.
constexpr float kRoomLow = -3, kRoomSize = 14, kGroundHeight = -0.02f, kWallHeight = 4;

// Square (c, r) as two triangles: (c,0,r), (c+1,0,r), (c,0,r+1),
// (c+1,0,r+1), then copies of the second and third vertex. One texture spans
// the whole board (tu = x/8, tv = z/8).
void AppendSquare(std::vector<TexturedVertex>& out, int c, int r) {
  auto v = [](float x, float z) { return TexturedVertex{x, 0.0f, z, x / 8, z / 8}; };
  const float x = static_cast<float>(c), z = static_cast<float>(r);
  out.push_back(v(x, z));
  out.push_back(v(x + 1, z));
  out.push_back(v(x, z + 1));
  out.push_back(v(x + 1, z + 1));
  out.push_back(v(x + 1, z));
  out.push_back(v(x, z + 1));
}

// The ground as a ring around the board: a software rasteriser would test
// every pixel of the ground under the squares against their depth in vain.
// The ring reaches kGroundUnderBoard under the board's edges, as deep as
// any allowed eye sees under them through the step between the squares and
// the ground. One strip, outer and inner corners in turn, so that every
// edge is shared whole (no T-joints to leave cracks); the texture spans the
// whole ground as if it were one quad.
TexturedItem GroundRing(const TextureRef& texture) {
  const float low = kRoomLow, high = kRoomLow + kRoomSize;
  const float in = kGroundUnderBoard, out = 8 - kGroundUnderBoard;
  const float outer[4][2] = {{low, low}, {high, low}, {high, high}, {low, high}};
  const float inner[4][2] = {{in, in}, {out, in}, {out, out}, {in, out}};
  auto at = [&](const float (&p)[2]) {
    return TexturedVertex{p[0], kGroundHeight, p[1], (p[0] - low) / kRoomSize,
                          (p[1] - low) / kRoomSize};
  };
  TexturedItem ring;
  ring.Texture = texture;
  for (int k = 0; k <= 4; ++k) {
    ring.Strip.push_back(at(outer[k % 4]));
    ring.Strip.push_back(at(inner[k % 4]));
  }
  return ring;
}

}  // namespace

SpielFeld::SpielFeld() {
  lightSquares_.reserve(192);
  darkSquares_.reserve(192);
  SetColorsByIndex(-1, -1, -1, -1);
  for (int c = 0; c < 8; ++c)
    for (int r = 0; r < 8; ++r) AppendSquare(c % 2 == r % 2 ? darkSquares_ : lightSquares_, c, r);
}

std::string SpielFeld::ReadListLine(int16_t property, const std::string& file, int16_t index) {
  if (index == -1) index = property;
  if (index < 0)
    throw std::runtime_error(file + ": no line " + std::to_string(index) + " to choose");
  zv::RecordFile list;
  if (!list.Open(file, 1, zv::FileCreation::MustExist)) throw std::runtime_error(list.Error());
  for (int line = 0;; ++line) {
    bool atEnd = list.Position() > list.Length();
    std::string text = zv::ReadLine(list);
    if (atEnd)
      throw std::runtime_error(file + ": has no line " + std::to_string(index + 1) +
                               " (choice " + std::to_string(index) + "), only " +
                               std::to_string(line));
    if (line == index) {
      text = zv::TrimText(text);
      if (text.empty())
        throw std::runtime_error(file + ", line " + std::to_string(index + 1) +
                                 ": empty, no texture file named");
      return text;
    }
  }
}

void SpielFeld::SetColorsByIndex(int16_t W, int16_t S, int16_t G, int16_t B) {
  // Read all four names first, so a bad choice leaves the board unchanged.
  std::string tw = ReadListLine(whiteIndex_, "whitefields.txt", W);
  std::string ts = ReadListLine(blackIndex_, "blackfields.txt", S);
  std::string tg = ReadListLine(groundIndex_, "grounds.txt", G);
  std::string tb = ReadListLine(borderIndex_, "borders.txt", B);
  SetField(tw, ts, tg, tb);
  if (W != -1) whiteIndex_ = W;
  if (S != -1) blackIndex_ = S;
  if (G != -1) groundIndex_ = G;
  if (B != -1) borderIndex_ = B;
}

void SpielFeld::SetField(const std::string& TW, const std::string& TS, const std::string& TG,
                         const std::string& TB) {
  // One texture spans the whole board (16 texels a square), another the
  // whole ground (9 a square): both always enlarged. The walls repeat
  // theirs seven times and are seen edge-on, smaller than their pixels.
  constexpr TextureUse kSpanning = TextureUse::AlwaysEnlarged;
  TextureRef dark = LoadTexture(TS, kTextureSize, kTextureSize, kSpanning);
  TextureRef light = LoadTexture(TW, kTextureSize, kTextureSize, kSpanning);
  TextureRef ground = LoadTexture(TG, kTextureSize, kTextureSize, kSpanning);
  TextureRef wall = LoadTexture(TB, kTextureSize, kTextureSize);

  // The walls go before the ground: the ground never hides a wall, while a
  // wall seen from beyond it hides some of the ground, which then fails the
  // depth test instead of being shaded.
  DrawFieldCollection surroundings;
  const float low = kRoomLow, size = kRoomSize, y = kGroundHeight;
  for (const float p : {0.0f, size}) {
    surroundings.Add(MakeQuad({low, y, low + p}, {0, kWallHeight, 0}, {size, 0, 0}, wall, 0, 1, 7, 0));
    surroundings.Add(MakeQuad({low + p, y, low}, {0, kWallHeight, 0}, {0, 0, size}, wall, 0, 1, 7, 0));
  }
  surroundings.AddItem(GroundRing(ground));

  darkTexture_ = std::move(dark);
  lightTexture_ = std::move(light);
  groundTexture_ = std::move(ground);
  wallTexture_ = std::move(wall);
  surroundings_ = std::move(surroundings);
}

RoomBox SpielFeld::Room() {
  return {{kRoomLow, kGroundHeight, kRoomLow},
          {kRoomLow + kRoomSize, kGroundHeight + kWallHeight, kRoomLow + kRoomSize}};
}

void SpielFeld::Draw() const {
  Device& device = TheDevice();
  device.SetVertexFormat(VertexFormat::Textured);
  device.SetTexture(darkTexture_);
  device.DrawPrimitiveUP(PrimitiveType::TriangleList, static_cast<int>(darkSquares_.size() / 3),
                         darkSquares_.data(), sizeof(TexturedVertex));
  device.SetTexture(lightTexture_);
  device.DrawPrimitiveUP(PrimitiveType::TriangleList, static_cast<int>(lightSquares_.size() / 3),
                         lightSquares_.data(), sizeof(TexturedVertex));
  surroundings_.Draw();
}
