/*
 * Reads BMP pictures into Image and writes Image out as BMP. ParseHeader reads the file and info
 * headers, accepting the 12-byte OS/2 form and info headers of 40 bytes or more. The size-only
 * path needs just the first bytes of the file. DecodeBmp also reads the colour masks or the
 * palette and converts every row into pixels of the form 0xAARRGGBB. WriteBmpFile always writes an
 * uncompressed 24-bit bottom-up picture and drops alpha.
 */
#include "platform/bmp_file.h"

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace {

[[noreturn]] void Fail(const std::string& path, const std::string& why) {
  throw std::runtime_error(path + ": " + why);
}

// Read in blocks: byte by byte through a stream iterator costs a large
// picture many times as long. No size is asked beforehand: a folder or a
// special file reports none that can be trusted.
std::vector<uint8_t> ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) Fail(path, "cannot open the picture file");
  std::vector<uint8_t> bytes;
  constexpr std::size_t kBlock = 64 * 1024;
  do {
    const std::size_t had = bytes.size();
    bytes.resize(had + kBlock);
    in.read(reinterpret_cast<char*>(bytes.data() + had), static_cast<std::streamsize>(kBlock));
    bytes.resize(had + static_cast<std::size_t>(in.gcount()));
  } while (in);
  return bytes;
}

// The first bytes of the file, enough for any header the reader knows.
std::vector<uint8_t> ReadFileStart(const std::string& path, std::size_t most) {
  std::ifstream in(path, std::ios::binary);
  if (!in) Fail(path, "cannot open the picture file");
  std::vector<uint8_t> bytes(most);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(most));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

// Little-endian. The top byte in U32 is widened first, since a byte promoted to int and shifted by
// 24 could overflow.
uint32_t U16(const std::vector<uint8_t>& d, size_t at) { return d[at] | d[at + 1] << 8; }
uint32_t U32(const std::vector<uint8_t>& d, size_t at) {
  return d[at] | d[at + 1] << 8 | d[at + 2] << 16 | static_cast<uint32_t>(d[at + 3]) << 24;
}

// Extracts a channel given by a bit mask and widens it to 8 bits.
uint32_t Channel(uint32_t value, uint32_t mask) {
  if (mask == 0) return 0;
  int shift = 0;
  while (!(mask >> shift & 1)) ++shift;
  uint32_t bits = mask >> shift;
  uint32_t v = (value & mask) >> shift;
  // Scales the field's largest value to 255 with rounding. Example: mask 0x7C00 gives shift 10 and
  // bits 31, so v = 16 gives (4080 + 15) / 31 = 132.
  return static_cast<uint32_t>((static_cast<uint64_t>(v) * 255 + bits / 2) / bits);
}

struct Header {
  int width = 0, height = 0;
  bool topDown = false;
  int bitCount = 0;
  uint32_t compression = 0;
  uint32_t dataOffset = 0;
  uint32_t headerSize = 0;
  uint32_t colorsUsed = 0;
  uint32_t masks[4] = {0, 0, 0, 0};  // red, green, blue, alpha
};

constexpr uint32_t kBiRgb = 0, kBiBitfields = 3, kBiAlphaBitfields = 6;

Header ParseHeader(const std::vector<uint8_t>& d, const std::string& path) {
  // 26 bytes reach the end of the OS/2 header fields read below.
  if (d.size() < 26 || d[0] != 'B' || d[1] != 'M') Fail(path, "not a BMP picture");
  Header h;
  h.dataOffset = U32(d, 10);
  h.headerSize = U32(d, 14);
  if (h.headerSize == 12) {  // OS/2 core header
    h.width = static_cast<int16_t>(U16(d, 18));
    int height = static_cast<int16_t>(U16(d, 20));
    h.topDown = height < 0;
    h.height = height < 0 ? -height : height;
    h.bitCount = U16(d, 24);
  } else if (h.headerSize >= 40 && d.size() >= 14 + size_t{h.headerSize}) {
    h.width = static_cast<int32_t>(U32(d, 18));
    int32_t height = static_cast<int32_t>(U32(d, 22));
    // Negating this height would overflow.
    if (height == INT32_MIN) Fail(path, "bad picture height");
    h.topDown = height < 0;
    h.height = height < 0 ? -height : height;
    h.bitCount = U16(d, 28);
    h.compression = U32(d, 30);
    h.colorsUsed = U32(d, 46);
    if (h.headerSize >= 52) {
      h.masks[0] = U32(d, 54);
      h.masks[1] = U32(d, 58);
      h.masks[2] = U32(d, 62);
    }
    if (h.headerSize >= 56) h.masks[3] = U32(d, 66);
  } else {
    Fail(path, "unknown BMP header");
  }
  if (h.width <= 0 || h.height <= 0 || h.width > 32768 || h.height > 32768)
    Fail(path, "bad picture size " + std::to_string(h.width) + "x" + std::to_string(h.height));
  return h;
}

}  // namespace

ImageSize ReadBmpSize(const std::string& path) {
  // The size is in the header: no need to read a large picture whole.
  return DecodeBmpSize(ReadFileStart(path, kBmpSizeBytes), path);
}

ImageSize DecodeBmpSize(const std::vector<uint8_t>& start, const std::string& path) {
  const Header h = ParseHeader(start, path);
  return {h.width, h.height};
}

Image ReadBmpFile(const std::string& path) { return DecodeBmp(ReadWholeFile(path), path); }

Image DecodeBmp(const std::vector<uint8_t>& d, const std::string& path) {
  Header h = ParseHeader(d, path);
  const int bits = h.bitCount;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
    Fail(path, "unsupported colour depth of " + std::to_string(bits) + " bits");

  bool fields = h.compression == kBiBitfields || h.compression == kBiAlphaBitfields;
  if (h.compression != kBiRgb && !fields)
    Fail(path, "compressed BMP pictures are not supported");
  // A 40-byte header does not hold the masks; they follow it, at byte 54.
  if (fields && h.headerSize == 40) {  // masks follow the 40-byte header
    size_t at = 14 + 40;
    if (d.size() < at + 12) Fail(path, "file ends inside the colour masks");
    h.masks[0] = U32(d, at);
    h.masks[1] = U32(d, at + 4);
    h.masks[2] = U32(d, at + 8);
    // The alpha mask is read only when the data hold it. Otherwise it stays 0 and every pixel is
    // opaque.
    if (h.compression == kBiAlphaBitfields && d.size() >= at + 16) h.masks[3] = U32(d, at + 12);
  }
  if (!fields) {
    // Without bitfields, 16 bits mean 5 bits each of red, green and blue. 32 bits mean 8 bits
    // each, with the top byte ignored.
    if (bits == 16) {
      h.masks[0] = 0x7C00; h.masks[1] = 0x03E0; h.masks[2] = 0x001F; h.masks[3] = 0;
    } else if (bits == 32) {
      h.masks[0] = 0xFF0000; h.masks[1] = 0xFF00; h.masks[2] = 0xFF; h.masks[3] = 0;
    }
  }

  // Palette for 1, 4 and 8 bits: after the header (and masks), 4 bytes per
  // entry (3 for the OS/2 header).
  std::vector<uint32_t> palette;
  if (bits <= 8) {
    size_t entrySize = h.headerSize == 12 ? 3 : 4;
    // A count of 0 means the full 2^bits entries.
    size_t count = h.colorsUsed ? h.colorsUsed : size_t{1} << bits;
    if (count > 256) Fail(path, "bad palette size");
    size_t at = 14 + h.headerSize;
    if (d.size() < at + count * entrySize) Fail(path, "file ends inside the palette");
    for (size_t i = 0; i < count; ++i) {
      const uint8_t* e = &d[at + i * entrySize];
      // Entries are stored blue, green, red, and every palette colour is made opaque.
      palette.push_back(0xFF000000u | e[2] << 16 | e[1] << 8 | e[0]);
    }
  }

  // Rows are padded to a multiple of four bytes. Example: width 5 at 24 bits is 15 bytes, padded
  // to 16.
  const size_t rowBytes = ((static_cast<size_t>(h.width) * bits + 31) / 32) * 4;
  const size_t need = size_t{h.dataOffset} + rowBytes * h.height;
  // Checked before any row is read, so every row read below lies inside d.
  if (h.dataOffset < 14 || d.size() < need) Fail(path, "file ends inside the pixel data");

  Image image(h.width, h.height);
  for (int row = 0; row < h.height; ++row) {
    const uint8_t* src = &d[h.dataOffset + rowBytes * row];
    int y = h.topDown ? row : h.height - 1 - row;
    for (int x = 0; x < h.width; ++x) {
      uint32_t p = 0xFF000000u;
      if (bits <= 8) {
        size_t bitPos = static_cast<size_t>(x) * bits;
        // Indices are packed from the most significant bit. Example at 4 bits: x = 2 is the high
        // half of byte 1 and x = 3 its low half.
        uint32_t index = (src[bitPos / 8] >> (8 - bits - bitPos % 8)) & ((1u << bits) - 1);
        // colorsUsed can give fewer entries than an index of this many bits can name.
        if (index >= palette.size()) Fail(path, "pixel colour outside the palette");
        p = palette[index];
      } else if (bits == 24) {
        const uint8_t* s = src + x * 3;
        p = 0xFF000000u | s[2] << 16 | s[1] << 8 | s[0];
      } else {
        uint32_t v = bits == 16 ? (src[x * 2] | src[x * 2 + 1] << 8) : U32(d, src - d.data() + x * 4);
        uint32_t a = h.masks[3] ? Channel(v, h.masks[3]) : 255;
        p = a << 24 | Channel(v, h.masks[0]) << 16 | Channel(v, h.masks[1]) << 8 |
            Channel(v, h.masks[2]);
      }
      image.At(x, y) = p;
    }
  }
  return image;
}

void WriteBmpFile(const std::string& path, const Image& image) {
  const size_t rowBytes = (static_cast<size_t>(image.width) * 3 + 3) / 4 * 4;
  const uint32_t dataSize = static_cast<uint32_t>(rowBytes * image.height);
  // The 54 bytes are the 14-byte file header and the 40-byte info header. Fields not set below,
  // compression among them, stay zero.
  std::vector<uint8_t> out(54 + dataSize, 0);
  auto put16 = [&](size_t at, uint32_t v) { out[at] = v & 0xFF; out[at + 1] = v >> 8 & 0xFF; };
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = v >> (8 * i) & 0xFF;
  };
  out[0] = 'B';
  out[1] = 'M';
  put32(2, 54 + dataSize);
  put32(10, 54);
  put32(14, 40);
  put32(18, image.width);
  put32(22, image.height);
  put16(26, 1);
  put16(28, 24);
  put32(34, dataSize);
  put32(38, 2835);  // 72 dots per inch
  put32(42, 2835);
  for (int y = 0; y < image.height; ++y) {
    // A positive height means the rows are stored bottom-up, so picture row y goes to stored row
    // height - 1 - y.
    uint8_t* dst = &out[54 + rowBytes * (image.height - 1 - y)];
    for (int x = 0; x < image.width; ++x) {
      uint32_t p = image.At(x, y);
      dst[x * 3] = p & 0xFF;
      dst[x * 3 + 1] = p >> 8 & 0xFF;
      dst[x * 3 + 2] = p >> 16 & 0xFF;
    }
  }
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
  // The stream's state after writing reports a failure to open as well as a failure to write.
  if (!file) throw std::runtime_error(path + ": cannot write the picture file");
}
