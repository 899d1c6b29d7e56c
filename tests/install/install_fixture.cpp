/*
 * Provides the install tests' scaffolding: a temporary folder deleted with everything in it, a
 * staged `cmake --install` whose combined output goes to a log beside the stage, and whole-tree
 * snapshots and permission changes. Tests compare a Snapshot taken before a run with one taken
 * after it, and the destructor makes the tree writable again so remove_all can delete parts left
 * read-only.
 */
#include "install_fixture.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

TempTree::TempTree() {
  char pattern[] = "/tmp/zv-install-XXXXXX";
  if (!mkdtemp(pattern)) throw std::runtime_error("cannot make a temporary folder");
  path_ = pattern;
  // mkdtemp creates the folder with mode 0700, so widening it to 0755 lets another user enter it.
  fs::permissions(path_, fs::perms(0755));
}

TempTree::~TempTree() {
  // Owner write permission is restored first because remove_all cannot delete entries inside
  // read-only folders, and errors are ignored so the destructor never throws.
  SetReadOnly(path_, false);
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

fs::path InstallInto(const fs::path& stage, std::string& output) {
  const fs::path log = stage.string() + ".log";
  // Named by its component, the install keeps its list of files apart from
  // the list of the player's own installation (install_manifest.txt).
  const std::string command = "DESTDIR='" + stage.string() + "' '" ZV_CMAKE "' --install '" ZV_BUILD_DIR
                              "' --prefix /usr/local --component Unspecified > '" + log.string() + "' 2>&1";
  const int status = std::system(command.c_str());
  output = FileText(log);
  // The log is read before the status is checked, so `output` holds the reason when the empty path
  // is returned.
  if (status != 0) return {};
  return stage / "usr/local";
}

std::map<std::string, std::string> Snapshot(const fs::path& root) {
  std::map<std::string, std::string> entries;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(root)) {
    struct stat info {};
    // lstat describes a link itself rather than its target.
    lstat(e.path().c_str(), &info);
    entries[e.path().string()] = std::to_string(info.st_mode) + " " + std::to_string(info.st_size) + " " +
                                 std::to_string(info.st_mtim.tv_sec) + "." + std::to_string(info.st_mtim.tv_nsec);
  }
  return entries;
}

void SetReadOnly(const fs::path& root, bool readOnly) {
  const char* mode = readOnly ? "a-w" : "u+w";
  std::system(("chmod -R " + std::string(mode) + " '" + root.string() + "' 2> /dev/null").c_str());
}

std::string FileText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}
