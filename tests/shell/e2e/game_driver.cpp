/*
 * Runs the game as a child process in a temporary copy of the game folder (or in a given folder)
 * and drives it with xdotool shell commands. It follows the game by rereading the log file
 * test.txt on every query. Nearly every wait polls Log() every 0.1 s up to a timeout and returns a
 * line index, or -1/false. Indices count lines of the stripped log, so callers take LogSize()
 * before acting and pass it as `from`. The pointer is known from log lines made of exactly two
 * numbers; Key sets mark_ so that PointerTo only accepts a menu that came up after the last key.
 * Engine processes are found by scanning /proc. The destructor kills a running game, keeps its log
 * beside the screenshots and removes its temporary folders.
 */
#include "game_driver.h"

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <utility>

namespace fs = std::filesystem;

namespace {

// The raw std::system status; 0 when the shell command succeeded.
int Run(const std::string& command) { return std::system(command.c_str()); }

bool ParsePointer(const std::string& line, float& x, float& y) {
  std::istringstream in(line);
  std::string a, b, rest;
  if (!(in >> a >> b) || (in >> rest)) return false;
  char* end = nullptr;
  x = std::strtof(a.c_str(), &end);
  if (*end) return false;
  y = std::strtof(b.c_str(), &end);
  return *end == 0;
}

}  // namespace

GameDriver::GameDriver(const std::string& artefacts, const std::string& prefix)
    : artefacts_(artefacts), prefix_(prefix) {
  // mkdtemp fills in the XXXXXX in place, which is why it gets the string's own writable buffer.
  std::string base = (fs::temp_directory_path() / "zv-game-XXXXXX").string();
  folder_ = mkdtemp(base.data());
  fs::copy(ZV_GAME_DIR, folder_, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  // Removed if the source folder had them, so that test.txt holds only this run's log.
  for (const char* stale : {"test.txt", "test1.txt", "test-1.txt"}) fs::remove(fs::path(folder_) / stale);
  fs::create_directories(artefacts_);
  // The game keeps its games in the copy's own data folder.
  setenv("XDG_DATA_HOME", (folder_ + "/data").c_str(), 1);
  // command[0] is the program; it starts and works in folder_, with engines in folder_/engines.
  launch_ = {{folder_ + "/zorvane", "--windowed", "1280x720"}, folder_, folder_, folder_ + "/engines"};
}

// ownFolder_ false: the destructor leaves this folder in place. Start still creates a private
// config folder.
GameDriver::GameDriver(const std::string& artefacts, const std::string& prefix, Launch launch)
    : folder_(launch.folder), launch_(std::move(launch)), ownFolder_(false), artefacts_(artefacts), prefix_(prefix) {
  fs::create_directories(artefacts_);
}

GameDriver::~GameDriver() {
  if (game_.Started() && game_.IsRunning()) game_.Kill();
  std::error_code ignored;
  // The game's log stays beside the screenshots.
  fs::copy_file(fs::path(folder_) / "test.txt", fs::path(artefacts_) / (prefix_ + "-test.txt"),
                fs::copy_options::overwrite_existing, ignored);
  if (ownFolder_) fs::remove_all(folder_, ignored);
  if (!configFolder_.empty()) fs::remove_all(configFolder_, ignored);
}

bool GameDriver::ToolsPresent() {
  return Run("command -v xdotool > /dev/null && command -v import > /dev/null") == 0;
}

void GameDriver::AddArguments(const std::vector<std::string>& arguments) {
  launch_.command.insert(launch_.command.end(), arguments.begin(), arguments.end());
}

bool GameDriver::Start() {
  std::string error;
  // Every game a test starts begins from the defaults, and what it sets is
  // kept away from the player's own settings.
  if (configFolder_.empty()) {
    std::string base = (fs::temp_directory_path() / "zv-config-XXXXXX").string();
    configFolder_ = mkdtemp(base.data());
  }
  setenv("XDG_CONFIG_HOME", configFolder_.c_str(), 1);
  // The program is command[0]; everything after it is passed as its arguments.
  const std::vector<std::string> arguments(launch_.command.begin() + 1, launch_.command.end());
  game_ = zv::Process::Start(launch_.command[0], arguments, launch_.startFolder, &error);
  if (!game_.Started()) return false;
  // The introduction is up once the menu logs the pointer.
  float x = 0, y = 0;
  // Up to 300 polls 0.1 s apart (about 30 s). Returns false at once if the process has exited.
  for (int i = 0; i < 300; ++i) {
    if (LastPointer(x, y)) return true;
    if (!game_.IsRunning()) return false;
    Sleep(0.1);
  }
  return false;
}

bool GameDriver::StartAgain(const std::string& name) {
  std::error_code ignored;
  // If the rename fails, the old log is deleted instead, so the new run's log starts fresh.
  fs::rename(fs::path(folder_) / "test.txt", fs::path(artefacts_) / (prefix_ + "-" + name + "-test.txt"), ignored);
  if (ignored) fs::remove(fs::path(folder_) / "test.txt", ignored);
  // The new log starts at index 0, so the old mark would point past it.
  mark_ = 0;
  return Start();
}

std::vector<std::string> GameDriver::Log() const {
  std::vector<std::string> lines;
  std::istringstream in(ReadFile("test.txt"));
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Keeps the text after the first ": " (a line "T: Move e2e4" yields "Move e2e4"). Lines
    // without ": " are dropped and count for no index.
    std::size_t p = line.find(": ");
    if (p != std::string::npos) lines.push_back(line.substr(p + 2));
  }
  return lines;
}

int GameDriver::WaitForLog(const std::string& text, double seconds, int from) const {
  // A zero timeout still checks once. Only sleep time is counted, so reading the log makes the
  // real wait longer.
  for (double waited = 0; waited <= seconds; waited += 0.1) {
    std::vector<std::string> log = Log();
    for (int i = from; i < static_cast<int>(log.size()); ++i)
      if (log[i].find(text) != std::string::npos) return i;
    Sleep(0.1);
  }
  return -1;
}

int GameDriver::WaitForLogStart(const std::string& text, double seconds, int from) const {
  for (double waited = 0; waited <= seconds; waited += 0.1) {
    std::vector<std::string> log = Log();
    for (int i = from; i < static_cast<int>(log.size()); ++i)
      if (log[i].rfind(text, 0) == 0) return i;
    Sleep(0.1);
  }
  return -1;
}

void GameDriver::Key(const std::string& keys, double settle) {
  // Marked before the key goes out, so a menu the key opens logs its pointer after the mark.
  mark_ = LogSize();
  Run("xdotool key --clearmodifiers " + keys);
  Sleep(settle);
}

bool GameDriver::LastPointer(float& x, float& y) const {
  std::vector<std::string> log = Log();
  // Searches from the newest line, so the latest pointer position wins.
  for (auto it = log.rbegin(); it != log.rend(); ++it)
    if (ParsePointer(*it, x, y)) return true;
  return false;
}

void GameDriver::MoveBy(int dx, int dy) {
  Run("xdotool mousemove_relative -- " + std::to_string(dx) + " " + std::to_string(dy));
}

bool GameDriver::PointerTo(float tx, float ty) {
  // The pointer moves by device counts times the sensitivity (across, less
  // by the window's 1280/720: it moves as many pixels each way); the X
  // server may accelerate, so the log tells where it really is and the rest
  // of the way is corrected.
  const float units = 0.004f, unitsAcross = units * 720 / 1280;
  // First the menu: it logs the pointer when it comes up (figures still
  // playing a move hold the keys back until they are done).
  bool shown = false;
  // Up to 60 s for a pointer line after mark_, i.e. a menu opened by the last key.
  for (double waited = 0; waited < 60 && !shown; waited += 0.1) {
    std::vector<std::string> log = Log();
    float px = 0, py = 0;
    for (int i = mark_; i < static_cast<int>(log.size()) && !shown; ++i)
      shown = ParsePointer(log[i], px, py);
    if (!shown) Sleep(0.1);
  }
  if (!shown) return false;
  // Up to 12 corrections, each after 0.6 s, so the log has reported the last motion.
  for (int attempt = 0; attempt < 12; ++attempt) {
    float x = 0, y = 0;
    // The game logs a moved pointer at most twice a second.
    Sleep(0.6);
    if (!LastPointer(x, y)) continue;
    // Within 0.006 screen units each way counts as arrived.
    if (std::fabs(x - tx) < 0.006f && std::fabs(y - ty) < 0.006f) return true;
    // One count moves 0.004 units vertically and 0.00225 across, so going from x 0 to 0.5 takes
    // lround(0.5 / 0.00225) = 222 counts.
    int dx = static_cast<int>(std::lround((tx - x) / unitsAcross));
    // Negated: the game's y grows upwards, X device motion downwards.
    int dy = static_cast<int>(std::lround(-(ty - y) / units));
    // The rest is under half a count, so no motion could get closer.
    if (dx == 0 && dy == 0) return true;
    MoveBy(dx, dy);
  }
  return false;
}

// Starts at the given `from`, not at mark_.
bool GameDriver::WaitForMenu(int from, double seconds) const {
  for (double waited = 0; waited < seconds; waited += 0.1) {
    std::vector<std::string> log = Log();
    float x = 0, y = 0;
    for (int i = from; i < static_cast<int>(log.size()); ++i)
      if (ParsePointer(log[i], x, y)) return true;
    Sleep(0.1);
  }
  return false;
}

bool GameDriver::PointWithMenu(float x, float y, bool leave, double) {
  // Key moves mark_, so PointerTo waits for the pointer line of this reopened menu.
  Key("m", 0.1);
  if (!PointerTo(x, y)) return false;
  if (leave) Key("Return");
  return true;
}

void GameDriver::Click(double settle) {
  Run("xdotool click 1");
  Sleep(settle);
}

void GameDriver::WidgetPoint(float menuW, float menuH, float x, float y, float w, float h,
                             float relX, float relY, float& sx, float& sy) {
  // The menu is centred on the origin; widget x and w are fractions of menuW, while y and h are
  // fractions of menuH measured from the top. For the 1.2x1 menu and widget (.15, .32, .7, .14):
  // left -0.42, top 0.18, centre (0, 0.11).
  float leftBorder = -menuW / 2, bottom = -menuH / 2;
  float left = leftBorder + x * menuW, top = bottom + (1 - y) * menuH;
  sx = left + relX * w * menuW;
  sy = top - h * menuH + relY * h * menuH;
}

bool GameDriver::ClickAt(float x, float y, double settle) {
  if (!PointerTo(x, y)) return false;
  Click(settle);
  return true;
}

void GameDriver::Screenshot(const std::string& name) {
  char number[16];
  // Pre-incremented, two digits: the first shot is "prefix-01-name.png", keeping the files in the
  // order they were taken.
  std::snprintf(number, sizeof number, "%02d", ++shots_);
  std::string file = artefacts_ + "/" + prefix_ + "-" + number + "-" + name + ".png";
  // The file name is single-quoted for the shell.
  Run("import -window root '" + file + "'");
}

void GameDriver::Sleep(double seconds) const {
  // Truncated to whole milliseconds.
  std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<int>(seconds * 1000)));
}

int GameDriver::WaitForExit(double seconds) {
  if (!game_.WaitFor(seconds)) return -1;
  return game_.ExitStatus();
}

void GameDriver::KillGame() {
  if (game_.Started()) game_.Kill();
}

namespace {

// The arguments a process was started with.
std::vector<std::string> CommandLine(const fs::path& process) {
  // /proc/<pid>/cmdline holds the arguments separated by NUL bytes.
  std::ifstream in(process / "cmdline", std::ios::binary);
  std::vector<std::string> words;
  for (std::string word; std::getline(in, word, '\0');) words.push_back(word);
  return words;
}

}  // namespace

int GameDriver::EnginesRunning() const {
  int running = 0;
  // The trailing slash makes the prefix test match only paths inside the folder, not a sibling
  // such as "engines2".
  std::string engines = fs::path(launch_.engineFolder + "/").lexically_normal().string();
  for (const fs::directory_entry& e : fs::directory_iterator("/proc")) {
    std::error_code error, noFolder;
    fs::path exe = fs::read_symlink(e.path() / "exe", error);
    fs::path cwd = fs::read_symlink(e.path() / "cwd", noFolder);
    // Processes whose executable link cannot be read are skipped.
    if (error) continue;  // gone, or a zombie nobody reaped yet
    const bool program = exe.string().rfind(engines, 0) == 0;
    // A process working inside the engines folder counts too, except one running a program named
    // sleep.
    const bool inFolder = !noFolder && (cwd.string() + "/").rfind(engines, 0) == 0 && exe.filename() != "sleep";
    if (program || inFolder) ++running;
  }
  return running;
}

std::vector<int> GameDriver::EngineIds(const std::string& side) const {
  std::vector<int> ids;
  std::string engines = fs::path(folder_ + "/engines").lexically_normal().string();
  for (const fs::directory_entry& e : fs::directory_iterator("/proc")) {
    std::error_code error;
    fs::path exe = fs::read_symlink(e.path() / "exe", error);
    if (error || exe.string().rfind(engines, 0) != 0) continue;
    const std::vector<std::string> words = CommandLine(e.path());
    // words[1] is the first argument, compared with the side; the process number is the /proc
    // entry's name.
    if (words.size() > 1 && words[1] == side) ids.push_back(std::stoi(e.path().filename().string()));
  }
  return ids;
}

std::string GameDriver::ReadFile(const std::string& name) const {
  std::ifstream in(folder_ + "/" + name, std::ios::binary);
  std::ostringstream s;
  // A missing file yields an empty string, so Log returns no lines.
  s << in.rdbuf();
  return s.str();
}
