#include "tests/fuzz/fuzz_support.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fuzz {

namespace fs = std::filesystem;

namespace {

// Pieces the game's files are made of, and numbers at the edges of what
// they can hold.
const char* const kTokens[] = {
    ",",      ":",          ";",       "\r\n",        "\n",       "\r",        "",  // a NUL byte
    "$",      "[",          "]",       "(",           ")",        "#",         "=",
    "\"",     "'",          " ",       "-",           ".",        "e",         "E",
    "1e308",  "-1e308",     "3e38",    "1e-320",      "nan",      "inf",       "-0",
    "0",      "-1",         "2147483648", "99999999999999999999", "#13",     "\\n",
    "end",    "picture:",   "label:",  "button:",     "slider:",  "check:",    "list:",
    "c",      "letter.bmp", "names_engines.txt", "menu_main.txw", "..",  "/",  "\\",
    "\xff",   "\x80",       "$V",      "$A",          "$R",       "$S",        "$F",
    "$P[",    "$K[stand]",  "[walk](", "#1",          "#32767",   "#0",        "0,",
};

// `bytes` with `count` bytes from `at` replaced by `with`, made afresh:
// shifting the rest in place is a memmove, which AddressSanitizer does a
// byte at a time, and that cost a run of large pictures most of its time.
void Splice(std::string& bytes, std::size_t at, std::size_t count, const std::string& with) {
  count = std::min(count, bytes.size() - at);
  std::string out;
  out.reserve(bytes.size() - count + with.size());
  out.append(bytes, 0, at).append(with).append(bytes, at + count, std::string::npos);
  bytes.swap(out);
}

}  // namespace

int Runs(int normal) {
  const char* text = std::getenv("ZORVANE_FUZZ_RUNS");
  return text && *text ? std::atoi(text) : normal;
}

uint32_t Seed() {
  const char* text = std::getenv("ZORVANE_FUZZ_SEED");
  return text && *text ? static_cast<uint32_t>(std::strtoul(text, nullptr, 10)) : 20261213u;
}

std::mt19937 Random() { return std::mt19937(Seed()); }

std::string RandomBytes(std::mt19937& random, std::size_t most) {
  std::string bytes(Below(random, most + 1), '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  return bytes;
}

std::string Mutate(std::string bytes, std::mt19937& random, std::size_t most) {
  const int count = 1 + static_cast<int>(Below(random, 8));
  for (int i = 0; i < count; ++i) {
    const std::size_t at = Below(random, bytes.size() + 1);
    const std::size_t span = 1 + Below(random, 1 + std::min<std::size_t>(bytes.size() - at, 64));
    switch (Below(random, 10)) {
      case 0:  // a bit flipped
        if (at < bytes.size()) bytes[at] = static_cast<char>(bytes[at] ^ (1 << Below(random, 8)));
        break;
      case 1:  // a byte replaced
        if (at < bytes.size()) bytes[at] = static_cast<char>(random());
        break;
      case 2:
      case 3: {  // a piece of the format put in
        const char* token = kTokens[Below(random, std::size(kTokens))];
        Splice(bytes, at, 0, *token ? std::string(token) : std::string(1, '\0'));
        break;
      }
      case 4:  // a range deleted
        Splice(bytes, at, span, "");
        break;
      case 5: {  // a range repeated, once or many times
        const std::string piece = bytes.substr(at, span);
        std::string repeated;
        for (int n = Below(random, 4) == 0 ? 200 : 1; n > 0; --n) repeated += piece;
        Splice(bytes, at, 0, repeated);
        break;
      }
      case 6:  // random bytes put in
        Splice(bytes, at, 0, RandomBytes(random, 16));
        break;
      case 7:  // cut short
        bytes.resize(at);
        break;
      case 8: {  // a line repeated
        const std::size_t start = bytes.rfind('\n', at == 0 ? 0 : at - 1);
        const std::size_t from = start == std::string::npos ? 0 : start + 1;
        const std::size_t end = bytes.find('\n', from);
        const std::string line = bytes.substr(from, end == std::string::npos ? std::string::npos : end - from + 1);
        std::string lines;
        for (int n = static_cast<int>(Below(random, 50)); n > 0; --n) lines += line;
        Splice(bytes, from, 0, lines);
        break;
      }
      default: {  // a number replaced by one at the edge
        const std::size_t digit = bytes.find_first_of("0123456789", at);
        if (digit == std::string::npos) break;
        const std::size_t end = bytes.find_first_not_of("0123456789.-+eE", digit);
        const char* numbers[] = {"1e308", "-1e308", "3.5e38", "nan", "inf", "-inf", "1e-320",
                                 "4294967296", "-2147483649", "0", "-0", "32767", "32768"};
        Splice(bytes, digit, end == std::string::npos ? std::string::npos : end - digit,
               numbers[Below(random, std::size(numbers))]);
        break;
      }
    }
    if (bytes.size() > most) bytes.resize(most);
  }
  return bytes;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  // A new file rather than the old one cut to nothing: ext4 writes a file
  // that was cut and written again to the disk when it is closed, and
  // waiting for that was most of a run's time.
  std::error_code ignored;
  fs::remove(path, ignored);
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string Failure(const std::string& name, int run, const std::string& input,
                    const std::string& what) {
  const fs::path kept = fs::path(ZV_FUZZ_FAILURE_DIR) / ("fuzz-failure-" + name);
  WriteFile(kept, input);
  return name + " input " + std::to_string(run) + " of seed " + std::to_string(Seed()) + " (" +
         std::to_string(input.size()) + " bytes, kept in " + kept.string() + "): " + what;
}

void FuzzFolder::SetUp() {
  previous_ = fs::current_path();
  std::string pattern = (fs::temp_directory_path() / "zv-fuzz-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  folder_ = pattern;
  fs::current_path(folder_);
}

void FuzzFolder::TearDown() {
  fs::current_path(previous_);
  fs::remove_all(folder_);
}

void FuzzFolder::CopyGameFiles(const std::vector<std::string>& extensions) {
  for (const auto& entry : fs::directory_iterator(ZV_GAME_DIR)) {
    if (!entry.is_regular_file()) continue;
    const std::string name = entry.path().filename().string();
    if (name.rfind("test", 0) == 0 || name.rfind("menu_Advanced", 0) == 0) continue;  // a run's
    for (const std::string& ext : extensions)
      if (entry.path().extension() == ext) fs::copy_file(entry.path(), folder_ / name);
  }
}

}  // namespace fuzz
