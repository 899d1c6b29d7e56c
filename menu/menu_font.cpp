#include "menu/menu_font.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "menu/texture_cache.h"
#include "platform/bmp_file.h"
#include "text/file_lookup.h"

namespace {

// A picture's size as the picture loader reports it: hundredths of a
// millimetre at 96 dots per inch.
long HiMetric(int pixels) { return std::lround(pixels * 2540.0 / 96.0); }

}  // namespace

MenuFont LoadMenuFont(const std::string& Datei) {
    std::optional<std::string> found = zv::FindFileIgnoringCase(Datei);
    const std::string file = found ? *found : Datei;
    const ImageSize size = ReadBmpSize(file);
    const int width = static_cast<int>(std::lround(HiMetric(size.width) / 10.0));
    const int height = static_cast<int>(std::lround(HiMetric(size.height) / 10.0));
    if (width <= 0 || height <= 0) throw std::runtime_error(Datei + ": empty picture");
    // The size rule asks for about 2.6 times the picture's pixels; enlarging
    // adds nothing the texture filter would not, costs time and memory and can
    // pass the device's largest texture, so the picture keeps its own size then.
    const int textureWidth = std::min(width, size.width);
    const int textureHeight = std::min(height, size.height);
    return {LoadMenuTexture(file, textureWidth, textureHeight), 2.333333f * height / width};
}
