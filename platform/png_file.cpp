/*
 * Encodes an Image as a PNG file. Each row becomes filter byte 0 followed by 8-bit RGB or RGBA
 * samples; the rows go into a zlib stream of stored deflate blocks closed by an Adler-32 checksum;
 * and that stream is wrapped, with the IHDR header, in CRC-checked chunks behind the PNG
 * signature. The whole file is built in memory and written in one call.
 */
#include "platform/png_file.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

// The picture goes into stored (uncompressed) deflate blocks: no compression
// library is needed and screenshots stay exact.

namespace {

uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc = 0) {
  // The table is built once, on first use; because the value is inverted on entry and on exit,
  // passing an earlier result as crc continues a checksum over several pieces.
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  crc = ~crc;
  for (size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  // PNG and zlib store multi-byte numbers most significant byte first.
  for (int i = 3; i >= 0; --i) out.push_back(v >> (8 * i) & 0xFF);
}

void Chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
  Put32(out, static_cast<uint32_t>(data.size()));
  // The CRC covers the type and the data but not the length in front of them.
  size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  Put32(out, Crc32(&out[start], out.size() - start));
}

}  // namespace

void WritePngFile(const std::string& path, const Image& image, bool withAlpha) {
  const int channels = withAlpha ? 4 : 3;
  std::vector<uint8_t> raw;  // filter byte 0 + RGB(A) per row
  raw.reserve(static_cast<size_t>(image.height) * (1 + image.width * channels));
  for (int y = 0; y < image.height; ++y) {
    raw.push_back(0);
    for (int x = 0; x < image.width; ++x) {
      // The shifts read a pixel as alpha in the top byte, then red, green and blue.
      uint32_t p = image.At(x, y);
      raw.push_back(p >> 16 & 0xFF);
      raw.push_back(p >> 8 & 0xFF);
      raw.push_back(p & 0xFF);
      if (withAlpha) raw.push_back(p >> 24 & 0xFF);
    }
  }

  std::vector<uint8_t> z = {0x78, 0x01};
  size_t pos = 0;
  // A do-while, so an empty picture still gets one final, empty block. A stored block holds at
  // most 65535 bytes: 70000 bytes of rows give a block of 65535 marked not last, then one of 4465
  // marked last.
  do {
    size_t len = std::min<size_t>(65535, raw.size() - pos);
    bool last = pos + len == raw.size();
    z.push_back(last ? 1 : 0);
    z.push_back(len & 0xFF);
    z.push_back(len >> 8 & 0xFF);
    // LEN followed by its ones' complement NLEN, both least significant byte first as deflate
    // requires.
    z.push_back(~len & 0xFF);
    z.push_back(~len >> 8 & 0xFF);
    z.insert(z.end(), raw.begin() + pos, raw.begin() + pos + len);
    pos += len;
  } while (pos < raw.size());
  // Adler-32 over the uncompressed rows, which zlib places big-endian after the blocks.
  uint32_t a = 1, b = 0;
  for (uint8_t c : raw) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  Put32(z, b << 16 | a);

  std::vector<uint8_t> header;
  Put32(header, image.width);
  Put32(header, image.height);
  const uint8_t colourType = withAlpha ? 6 : 2;  // RGBA or RGB
  // Bit depth 8, the colour type, then the compression, filter and interlace methods, each 0.
  header.insert(header.end(), {8, colourType, 0, 0, 0});  // 8 bits per channel

  std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Chunk(out, "IHDR", header);
  Chunk(out, "IDAT", z);
  Chunk(out, "IEND", {});
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
  // A failed open also leaves the stream failed, so it raises this error too.
  if (!file) throw std::runtime_error(path + ": cannot write the picture file");
}
