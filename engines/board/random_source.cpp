/*
 * Seeds the generator from ZORVANE_SEED when set, else from the clock's tick count.
 */
#include "engines/board/random_source.h"

#include <chrono>
#include <cstdlib>

namespace zv::engines {

uint64_t SeedFromText(const std::string& text) {
  char* end = nullptr;
  const unsigned long long number = std::strtoull(text.c_str(), &end, 10);
  // Only a nonempty text read wholly as a decimal number stands as it is; "12a" is hashed.
  if (!text.empty() && end && *end == '\0') return number;
  uint64_t hash = 1469598103934665603ull;  // FNV-1a
  for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
  return hash;
}

void RandomSource::SeedFromEnvironmentOrClock() {
  if (const char* seed = std::getenv("ZORVANE_SEED")) {
    Seed(SeedFromText(seed));
    return;
  }
  Seed(static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

}  // namespace zv::engines
