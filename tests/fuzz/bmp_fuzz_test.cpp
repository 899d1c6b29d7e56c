// The bitmap reader fed with pictures of every colour depth and header it
// reads (1, 4, 8 bits with palettes, 16 and 32 bits with and without colour
// masks, 24 bits, bottom-up and top-down, the OS/2 header) and with the
// game's own pictures, mutated, and with random bytes: a picture is read
// whole or refused with a std::runtime_error naming the file.
#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "platform/bmp_file.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

namespace fs = std::filesystem;

void Put16(std::string& b, std::size_t at, uint32_t v) {
  b[at] = static_cast<char>(v & 0xFF);
  b[at + 1] = static_cast<char>(v >> 8 & 0xFF);
}
void Put32(std::string& b, std::size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>(v >> (8 * i) & 0xFF);
}

// A small picture with the given header size (12: OS/2, 40, 56 or 108),
// depth and compression (0 plain, 3 colour masks), rows top-down or not.
std::string Picture(int headerSize, int bits, int compression, int width, int height, bool topDown,
                    std::mt19937& random) {
  const bool masks = compression == 3 && headerSize == 40;
  const int paletteEntries = bits <= 8 ? 1 << bits : 0;
  const int entrySize = headerSize == 12 ? 3 : 4;
  const std::size_t rowBytes = (static_cast<std::size_t>(width) * bits + 31) / 32 * 4;
  const std::size_t offset = 14 + headerSize + (masks ? 12 : 0) + paletteEntries * entrySize;
  std::string b(offset + rowBytes * height, '\0');
  b[0] = 'B';
  b[1] = 'M';
  Put32(b, 2, static_cast<uint32_t>(b.size()));
  Put32(b, 10, static_cast<uint32_t>(offset));
  Put32(b, 14, static_cast<uint32_t>(headerSize));
  if (headerSize == 12) {
    Put16(b, 18, static_cast<uint32_t>(width));
    Put16(b, 20, static_cast<uint32_t>(topDown ? -height : height));
    Put16(b, 22, 1);
    Put16(b, 24, static_cast<uint32_t>(bits));
  } else {
    Put32(b, 18, static_cast<uint32_t>(width));
    Put32(b, 22, static_cast<uint32_t>(topDown ? -height : height));
    Put16(b, 26, 1);
    Put16(b, 28, static_cast<uint32_t>(bits));
    Put32(b, 30, static_cast<uint32_t>(compression));
  }
  for (std::size_t i = 14 + headerSize; i < b.size(); ++i) b[i] = static_cast<char>(random());
  if (compression == 3) {
    // The colour masks stand at byte 54: after a 40-byte header, or in a
    // larger one; with 56 bytes and more an alpha mask follows.
    const bool wide = bits == 32;
    Put32(b, 54, wide ? 0xFF0000 : 0xF800);
    Put32(b, 58, wide ? 0xFF00 : 0x07E0);
    Put32(b, 62, wide ? 0xFF : 0x001F);
    if (headerSize >= 56) Put32(b, 66, wide ? 0xFF000000u : 0);
  }
  return b;
}

// Every kind of picture the reader takes, small.
std::vector<std::string> Seeds(std::mt19937& random) {
  std::vector<std::string> seeds;
  for (int bits : {1, 4, 8, 24})
    for (int header : {12, 40}) seeds.push_back(Picture(header, bits, 0, 5, 3, false, random));
  for (int bits : {16, 32}) {
    seeds.push_back(Picture(40, bits, 0, 4, 4, true, random));
    seeds.push_back(Picture(40, bits, 3, 3, 2, false, random));
    seeds.push_back(Picture(108, bits, 3, 2, 5, true, random));
  }
  seeds.push_back(Picture(56, 8, 0, 7, 1, false, random));
  return seeds;
}

}  // namespace

using BmpFuzz = ::testing::Test;

TEST_F(BmpFuzz, PicturesAreReadOrRefusedByName) {
  std::mt19937 random = fuzz::Random();
  std::vector<std::string> seeds = Seeds(random);
  // Every seed is a picture the reader takes as it stands.
  for (const std::string& seed : seeds)
    ASSERT_NO_THROW(DecodeBmp(std::vector<uint8_t>(seed.begin(), seed.end()), "seed.bmp"));
  for (const char* name : {"check.bmp", "slider.bmp", "gelb.bmp"})
    seeds.push_back(fuzz::ReadFile(fs::path(ZV_GAME_DIR) / name));

  const int runs = fuzz::Runs(3000);
  int read = 0;
  for (int run = 0; run < runs; ++run) {
    const std::string input =
        fuzz::Below(random, 10) == 0
            ? "BM" + fuzz::RandomBytes(random, 200)
            : fuzz::Mutate(seeds[fuzz::Below(random, seeds.size())], random, 256 * 1024);
    const std::vector<uint8_t> bytes(input.begin(), input.end());
    try {
      const Image image = DecodeBmp(bytes, "fuzz.bmp");
      ASSERT_GT(image.width, 0);
      ASSERT_GT(image.height, 0);
      ++read;
    } catch (const std::runtime_error& e) {
      if (std::string(e.what()).rfind("fuzz.bmp: ", 0) != 0)
        FAIL() << fuzz::Failure("bmp", run, input, std::string("the error does not name the file: ") + e.what());
    } catch (const std::exception& e) {
      FAIL() << fuzz::Failure("bmp", run, input, std::string("unexpected error: ") + e.what());
    }
    // The size alone, from the start of the file, as the font loader reads it.
    try {
      const std::size_t start = std::min(bytes.size(), kBmpSizeBytes);
      const ImageSize size = DecodeBmpSize(std::vector<uint8_t>(bytes.begin(), bytes.begin() + start), "fuzz.bmp");
      ASSERT_GT(size.width, 0);
      ASSERT_GT(size.height, 0);
    } catch (const std::runtime_error& e) {
      if (std::string(e.what()).rfind("fuzz.bmp: ", 0) != 0)
        FAIL() << fuzz::Failure("bmp", run, input, std::string("the size: ") + e.what());
    }
  }
  EXPECT_GT(read, runs / 10) << "of " << runs;
}
