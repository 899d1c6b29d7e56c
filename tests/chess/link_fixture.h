// A temporary game folder with the game's log, for the engine link tests.
#pragma once

#include <string>
#include <vector>

#include "chess/engine_program_link.h"
#include "platform/log_file.h"
#include "tests/platform_files/temp_folder.h"

namespace zv::test {

class LinkTest : public TempFolderTest {
protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    ASSERT_TRUE(log_.Open("test.txt"));
    link_.SetLog(&log_);
  }
  void TearDown() override {
    log_.Close();
    TempFolderTest::TearDown();
  }

  // The texts of the log lines so far (time stamps removed); the lines
  // already returned by an earlier call are left out.
  std::vector<std::string> NewLogLines() {
    const std::string all = Contents("test.txt");
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < all.size()) {
      const std::size_t end = all.find("\r\n", at);
      const std::string line = all.substr(at, end - at);
      lines.push_back(line.size() > 21 ? line.substr(21) : line);
      if (end == std::string::npos) break;
      at = end + 2;
    }
    std::vector<std::string> fresh(lines.begin() + std::min(seen_, lines.size()), lines.end());
    seen_ = lines.size();
    return fresh;
  }

  LogFile log_;
  EngineProgramLink link_;
  std::size_t seen_ = 0;
};

}  // namespace zv::test
