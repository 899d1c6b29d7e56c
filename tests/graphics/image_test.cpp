/*
 * Checks the picture code against hand-made and round-tripped files. BmpBytes assembles BMP files
 * byte by byte, and WriteBytes puts them in the current TempFolder, so ReadBmpFile can be fed
 * every pixel depth and several kinds of damage. Other tests run ScaleImage and BuildMipChain on
 * in-memory Images, and read WritePngFile's output at fixed byte offsets.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <vector>

#include "platform/bmp_file.h"
#include "platform/image.h"
#include "platform/png_file.h"
#include "temp_folder.h"

namespace {

// A BMP file built byte by byte: 40-byte header, optional palette, rows.
std::vector<uint8_t> BmpBytes(int w, int h, int bits, const std::vector<uint32_t>& palette,
                              const std::vector<std::vector<uint8_t>>& rowsBottomUp) {
  // The 54 zero bytes are the 14-byte file header plus the 40-byte info header. Fields left at
  // zero include compression at offset 30, so the pixels are uncompressed.
  std::vector<uint8_t> d(54, 0);
  // Writes v as n little-endian bytes, the byte order of BMP header fields.
  auto put = [&](size_t at, uint32_t v, int n) {
    for (int i = 0; i < n; ++i) d[at + i] = v >> (8 * i) & 0xFF;
  };
  d[0] = 'B';
  d[1] = 'M';
  // Pixel data starts after the headers and the palette, which takes 4 bytes per entry: with two
  // entries that is offset 58.
  put(10, 54 + 4 * static_cast<uint32_t>(palette.size()), 4);
  put(14, 40, 4);
  put(18, w, 4);
  // A positive height marks rows stored bottom-up, which is why callers pass the bottom row first.
  put(22, static_cast<uint32_t>(h), 4);
  put(26, 1, 2);
  put(28, bits, 2);
  put(46, static_cast<uint32_t>(palette.size()), 4);
  // Each 0x00RRGGBB colour goes out little-endian as blue, green, red, zero: 0xFF0000 becomes 00
  // 00 FF 00.
  for (uint32_t c : palette)
    for (int i = 0; i < 4; ++i) d.push_back(c >> (8 * i) & 0xFF);
  // Rows are copied as given, so callers pad each row to a multiple of four bytes themselves, as
  // the 2-pixel 24-bit rows do with two trailing zeros.
  for (const auto& row : rowsBottomUp) d.insert(d.end(), row.begin(), row.end());
  put(2, static_cast<uint32_t>(d.size()), 4);
  return d;
}

void WriteBytes(const std::string& name, const std::vector<uint8_t>& bytes) {
  std::ofstream(name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
}

TEST(BmpFile, ReadsEveryDepthTheGameMeets) {
  TempFolder folder;
  const uint32_t red = 0xFFFF0000u, blue = 0xFF0000FFu;
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  // Each picture is 2x2: bottom row red, blue; top row blue, red.
  const Case cases[] = {
      {"24-bit", BmpBytes(2, 2, 24, {}, {{0, 0, 255, 255, 0, 0, 0, 0}, {255, 0, 0, 0, 0, 255, 0, 0}})},
      {"32-bit", BmpBytes(2, 2, 32, {}, {{0, 0, 255, 0, 255, 0, 0, 0}, {255, 0, 0, 0, 0, 0, 255, 0}})},
      {"8-bit palette", BmpBytes(2, 2, 8, {0xFF0000, 0x0000FF}, {{0, 1, 0, 0}, {1, 0, 0, 0}})},
      {"4-bit palette", BmpBytes(2, 2, 4, {0xFF0000, 0x0000FF}, {{0x01, 0, 0, 0}, {0x10, 0, 0, 0}})},
      {"1-bit palette", BmpBytes(2, 2, 1, {0xFF0000, 0x0000FF}, {{0x40, 0, 0, 0}, {0x80, 0, 0, 0}})},
      {"16-bit 555", BmpBytes(2, 2, 16, {}, {{0x00, 0x7C, 0x1F, 0x00}, {0x1F, 0x00, 0x00, 0x7C}})},
  };
  // Every depth encodes the same picture. In the 1-bit top row 0x80, the first pixel is bit 1
  // (blue) and the second is bit 0 (red); the 4-bit byte 0x10 reads high nibble first. The 16-bit
  // word 0x7C00 sets all five red bits, which must widen to 255.
  for (const Case& c : cases) {
    WriteBytes("p.bmp", c.bytes);
    Image img = ReadBmpFile("p.bmp");
    ASSERT_EQ(img.width, 2) << c.name;
    ASSERT_EQ(img.height, 2) << c.name;
    // y counts from the top, so the bottom row, stored first in the file, is row 1.
    EXPECT_EQ(img.At(0, 1), red) << c.name;   // bottom left
    EXPECT_EQ(img.At(1, 1), blue) << c.name;  // bottom right
    EXPECT_EQ(img.At(0, 0), blue) << c.name;  // top left
    EXPECT_EQ(img.At(1, 0), red) << c.name;
  }
}

TEST(BmpFile, WriteAndReadBackOddWidths) {
  TempFolder folder;
  Image img(3, 2);
  // Every pixel differs and is opaque, e.g. i = 5 gives 0xFFC80064 (red 200, blue 100), so a
  // swapped channel or a shifted row breaks the comparison.
  for (int i = 0; i < 6; ++i) img.pixels[i] = 0xFF000000u | (i * 40) << 16 | (250 - i * 30);
  WriteBmpFile("w.bmp", img);
  Image back = ReadBmpFile("w.bmp");
  EXPECT_EQ(back.pixels, img.pixels);
  ImageSize size = ReadBmpSize("w.bmp");
  EXPECT_EQ(size.width, 3);
  EXPECT_EQ(size.height, 2);
}

TEST(BmpFile, BrokenFilesGiveAnErrorNamingTheFile) {
  TempFolder folder;
  std::vector<uint8_t> good = BmpBytes(2, 2, 24, {}, {{0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}});
  std::vector<uint8_t> truncated(good.begin(), good.end() - 3);
  std::vector<uint8_t> huge = good;
  // Byte 19 is the second byte of the little-endian width, which makes the width 0x7F02 = 32514.
  huge[19] = 0x7F;  // width far beyond any texture
  std::vector<uint8_t> badIndex = BmpBytes(2, 1, 8, {0xFF0000}, {{0, 5, 0, 0}});
  std::vector<uint8_t> rle = good;
  rle[30] = 1;  // run-length compressed
  const std::pair<const char*, std::vector<uint8_t>> cases[] = {
      {"empty.bmp", {}},
      {"text.bmp", {'h', 'e', 'l', 'l', 'o'}},
      {"short.bmp", truncated},
      {"huge.bmp", huge},
      {"index.bmp", badIndex},
      {"rle.bmp", rle},
  };
  for (const auto& [name, bytes] : cases) {
    WriteBytes(name, bytes);
    try {
      ReadBmpFile(name);
      ADD_FAILURE() << name << " was accepted";
    } catch (const std::runtime_error& e) {
      // Every rejection must be a runtime_error whose text contains the file name.
      EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
    }
  }
  EXPECT_THROW(ReadBmpFile("missing.bmp"), std::runtime_error);
}

TEST(ImageScale, ShrinkingAveragesAndGrowingInterpolates) {
  Image checker(2, 2);
  checker.At(0, 0) = checker.At(1, 1) = 0xFFFFFFFFu;
  checker.At(1, 0) = checker.At(0, 1) = 0xFF000000u;
  Image one = ScaleImage(checker, 1, 1);
  // Two white and two black pixels average to 127.5 per channel, which must come out as 0x80 =
  // 128.
  EXPECT_EQ(one.At(0, 0), 0xFF808080u);

  Image flat(3, 5, 0xFF336699u);
  // A one-colour picture must keep its exact colour whether shrunk, enlarged or kept at 3x5, so
  // neither averaging nor interpolation may drift through rounding.
  for (auto [w, h] : {std::pair{128, 128}, {2, 2}, {1, 7}, {3, 5}}) {
    Image s = ScaleImage(flat, w, h);
    ASSERT_EQ(s.width, w);
    for (uint32_t p : s.pixels) ASSERT_EQ(p, 0xFF336699u) << w << "x" << h;
  }

  Image ramp(2, 1);
  ramp.At(0, 0) = 0xFF000000u;
  ramp.At(1, 0) = 0xFFFF0000u;
  Image wide = ScaleImage(ramp, 8, 1);
  // When the black-to-red pair is stretched, red must never decrease from left to right.
  for (int x = 1; x < 8; ++x) EXPECT_GE(wide.At(x, 0) >> 16 & 0xFF, wide.At(x - 1, 0) >> 16 & 0xFF);
}

TEST(ImageScale, MipChainHalvesDownToOnePixel) {
  auto sizes = [](int w, int h) {
    std::vector<std::pair<int, int>> out;
    for (const Image& level : BuildMipChain(Image(w, h))) out.emplace_back(level.width, level.height);
    return out;
  };
  // 128 halves through 64, 32, 16, 8, 4 and 2 down to 1, which makes eight levels.
  EXPECT_EQ(sizes(128, 128).size(), 8u);
  EXPECT_EQ(sizes(2, 2), (std::vector<std::pair<int, int>>{{2, 2}, {1, 1}}));
  // A side already at 1 stays at 1 while the other side keeps halving.
  EXPECT_EQ(sizes(4, 1), (std::vector<std::pair<int, int>>{{4, 1}, {2, 1}, {1, 1}}));
  EXPECT_EQ(sizes(1, 1), (std::vector<std::pair<int, int>>{{1, 1}}));
}

TEST(PngFile, WritesAValidHeaderAndStoredPixels) {
  TempFolder folder;
  Image img(3, 2, 0xFF102030u);
  WritePngFile("shot.png", img);
  std::ifstream in("shot.png", std::ios::binary);
  std::vector<uint8_t> d((std::istreambuf_iterator<char>(in)), {});
  // The file needs at least the 8-byte signature, the 25-byte IHDR chunk (length, type, 13 data
  // bytes, CRC) and one 12-byte empty chunk.
  ASSERT_GT(d.size(), 8u + 25u + 12u);
  const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  EXPECT_TRUE(std::equal(signature, signature + 8, d.begin()));
  EXPECT_EQ(std::string(d.begin() + 12, d.begin() + 16), "IHDR");
  // Width and height are big-endian, so small values sit in the last byte of each field.
  EXPECT_EQ(d[19], 3);  // width
  EXPECT_EQ(d[23], 2);  // height
  // The first pixel row follows the IDAT header, the zlib header, the stored
  // block header and the row's filter byte.
  auto idat = std::search(d.begin(), d.end(), std::begin("IDAT"), std::begin("IDAT") + 4);
  ASSERT_NE(idat, d.end());
  // Skips the 4-byte chunk type, the 2-byte zlib header, the 5-byte stored-block header (final
  // flag and type, length, inverted length) and the row's filter byte.
  auto row = idat + 4 + 2 + 5 + 1;
  // 0xFF102030 must be stored as red 0x10, green 0x20, blue 0x30, in that order.
  EXPECT_EQ(row[0], 0x10);
  EXPECT_EQ(row[1], 0x20);
  EXPECT_EQ(row[2], 0x30);
  EXPECT_THROW(WritePngFile("/nonexistent/folder/x.png", img), std::runtime_error);
}

}  // namespace
