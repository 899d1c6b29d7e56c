// Open record files by number, as the programs refer to them ("file 1" the
// log, "file 5" an engine's log, ...), with free numbers handed out on
// request for files opened only for a moment.
#pragma once

#include <map>
#include <string>

#include "platform/record_file.h"

namespace zv {

class RecordFileTable {
public:
  // The lowest number from 1 on that no open file uses.
  int FreeFile() const;

  // Opens name as file number (closing what that number held before).
  bool Open(int number, const std::string& name, int recordLength = 1,
            FileCreation creation = FileCreation::CreateMissing);
  void Close(int number);
  void CloseAll();

  bool IsOpen(int number) const;
  // The file of that number; a closed file (whose reads yield zeros and
  // whose writes go nowhere) when the number is not open.
  RecordFile& File(int number);

private:
  std::map<int, RecordFile> files_;
};

}  // namespace zv
