// A temporary folder to install the game into with `cmake --install`, and
// what the install tests need around it.
#pragma once

#include <filesystem>
#include <map>
#include <string>

// A fresh folder under /tmp that every user may enter; removed at the end,
// read-only parts included.
class TempTree {
 public:
  TempTree();
  ~TempTree();
  TempTree(const TempTree&) = delete;
  TempTree& operator=(const TempTree&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Installs the build into `stage` (as DESTDIR) with the prefix /usr/local;
// the prefix folder inside the stage, or "" with `output` telling why.
std::filesystem::path InstallInto(const std::filesystem::path& stage, std::string& output);

// Every entry below `root` with its kind, size and time of change: two
// equal snapshots mean nothing was written there in between.
std::map<std::string, std::string> Snapshot(const std::filesystem::path& root);

// Makes every file and folder below `root` read-only (true) or writable by
// its owner again (false).
void SetReadOnly(const std::filesystem::path& root, bool readOnly);

std::string FileText(const std::filesystem::path& file);
