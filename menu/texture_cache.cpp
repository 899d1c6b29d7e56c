/*
 * Shares menu textures through a map of weak references. The key is the device, the normalised
 * absolute path, the requested size, the write time and the file size. A request with an equal key
 * gets the same texture while some other holder still keeps it alive.
 */
#include "menu/texture_cache.h"

#include <filesystem>
#include <map>
#include <tuple>

#include "platform/device.h"
#include "render/texture_table.h"
#include "text/file_lookup.h"

namespace fs = std::filesystem;

namespace {

struct CacheKey {
    std::uint64_t device = 0;  // a texture belongs to the device that made it
    std::string file;
    int width = 0, height = 0;
    fs::file_time_type written;
    std::uintmax_t bytes = 0;
    bool operator<(const CacheKey& o) const {
        return std::tie(device, file, width, height, written, bytes) <
               std::tie(o.device, o.file, o.width, o.height, o.written, o.bytes);
    }
};

std::map<CacheKey, std::weak_ptr<Texture>>& Cache() {
    static std::map<CacheKey, std::weak_ptr<Texture>> cache;
    return cache;
}

}  // namespace

TextureRef LoadMenuTexture(const std::string& file, int width, int height) {
    std::optional<std::string> found = zv::FindFileIgnoringCase(file);
    if (!found) return LoadTexture(file, width, height);  // reports the missing file

    // A changed file (another time or size) is a different picture.
    std::error_code ec;
    // The absolute, normalised path makes different spellings of one file meet in one key.
    CacheKey key{TheDevice().Id(), fs::absolute(*found, ec).lexically_normal().string(), width, height,
                 fs::last_write_time(*found, ec), fs::file_size(*found, ec)};
    auto& cache = Cache();
    // Each call drops entries whose texture is gone, so the map does not keep dead entries.
    for (auto it = cache.begin(); it != cache.end();) {
        it = it->second.expired() ? cache.erase(it) : std::next(it);
    }
    if (auto it = cache.find(key); it != cache.end()) {
        if (TextureRef texture = it->second.lock()) return texture;
    }
    TextureRef texture = LoadTexture(*found, width, height);
    // Stored as a weak reference only; the caller's reference is what keeps the texture alive.
    cache[key] = texture;
    return texture;
}
