/*
 * Reads the whole file into memory, checks the RIFF header and its stated size, then walks the
 * chunks in order. The "fmt " chunk fills channels, rate and bit depth, and must come before
 * "data", whose samples become floats. Any fault throws.
 */
#include "wav_file.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace datacheck {

namespace {

// Assembles a little-endian unsigned value of up to 4 bytes; bytes 0x44 0xAC give 0xAC44 = 44100.
// The caller keeps at + bytes within b.
uint32_t Le(const std::vector<uint8_t>& b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v |= uint32_t(b[at + i]) << (8 * i);
  return v;
}

}  // namespace

WavSound ReadWav(const std::filesystem::path& file) {
  const std::string name = file.string();
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(name + ": cannot open");
  const std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
    throw std::runtime_error(name + ": not a RIFF WAVE file");
  // The RIFF size counts everything after its first 8 bytes, so a 1000-byte file must state 992.
  if (Le(b, 4, 4) + 8 != b.size()) throw std::runtime_error(name + ": RIFF size does not match the file");
  WavSound sound;
  bool have_format = false, have_data = false;
  for (size_t at = 12; at + 8 <= b.size();) {
    const std::string id(reinterpret_cast<const char*>(b.data() + at), 4);
    const size_t size = Le(b, at + 4, 4);
    const size_t body = at + 8;
    // Checked before any field of the body is read, so a truncated chunk cannot read past the
    // buffer.
    if (body + size > b.size()) throw std::runtime_error(name + ": chunk " + id + " runs past the end");
    if (id == "fmt ") {
      if (size < 16 || Le(b, body, 2) != 1) throw std::runtime_error(name + ": not PCM");
      sound.channels = int(Le(b, body + 2, 2));
      sound.sampleRate = int(Le(b, body + 4, 4));
      sound.bitsPerSample = int(Le(b, body + 14, 2));
      if (sound.bitsPerSample != 8 && sound.bitsPerSample != 16)
        throw std::runtime_error(name + ": " + std::to_string(sound.bitsPerSample) + " bits per sample");
      // Block align is bytes per frame: stereo 16-bit needs 4.
      if (Le(b, body + 12, 2) != uint32_t(sound.channels * sound.bitsPerSample / 8))
        throw std::runtime_error(name + ": block align does not match the format");
      have_format = true;
    } else if (id == "data") {
      if (!have_format) throw std::runtime_error(name + ": data before format");
      const int bytes = sound.bitsPerSample / 8;
      if (size % size_t(bytes * sound.channels) != 0) throw std::runtime_error(name + ": partial frame");
      for (size_t i = 0; i < size; i += bytes)
        sound.samples.push_back(bytes == 2 ? int16_t(Le(b, body + i, 2)) / 32768.0f
                                           : (int(b[body + i]) - 128) / 128.0f);
      have_data = true;
    }
    // Chunks are padded to even length, so a size of 7 advances by 8 past the header.
    at = body + size + (size & 1);
  }
  if (!have_format || !have_data) throw std::runtime_error(name + ": format or data chunk missing");
  return sound;
}

}  // namespace datacheck
