/*
 * Checks that ParseWindowSize accepts only two positive decimal sizes joined by x or X, at least
 * up to 16384, and refuses empty, signed, partial, three-part, oversized or non-digit text.
 */
#include <gtest/gtest.h>

#include "platform/window.h"

namespace {

TEST(WindowOptions, ParsesWidthByHeight) {
  const std::pair<const char*, std::optional<std::pair<int, int>>> cases[] = {
      {"1280x720", std::pair{1280, 720}},
      {"640X480", std::pair{640, 480}},
      {"1x1", std::pair{1, 1}},
      {"16384x16384", std::pair{16384, 16384}},
      {"", std::nullopt},
      {"1280", std::nullopt},
      {"x720", std::nullopt},
      {"1280x", std::nullopt},
      {"0x720", std::nullopt},
      {"-1x720", std::nullopt},
      {"1280x720x3", std::nullopt},
      {"99999x720", std::nullopt},
      {"12a0x720", std::nullopt},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(ParseWindowSize(text), expected) << text;
}

}  // namespace
