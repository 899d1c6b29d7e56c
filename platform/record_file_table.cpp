// The numbered table of open record files.
#include "platform/record_file_table.h"

namespace zv {

// Entries left closed by a failed Open do not count as open, so their numbers are handed out
// again.
int RecordFileTable::FreeFile() const {
  int number = 1;
  while (IsOpen(number)) ++number;
  return number;
}

bool RecordFileTable::Open(int number, const std::string& name, int recordLength, FileCreation creation) {
  RecordFile& file = files_[number];
  if (file.Open(name, recordLength, creation)) return true;
  return false;
}

void RecordFileTable::Close(int number) { files_.erase(number); }

void RecordFileTable::CloseAll() { files_.clear(); }

bool RecordFileTable::IsOpen(int number) const {
  auto it = files_.find(number);
  return it != files_.end() && it->second.IsOpen();
}

// operator[] inserts a closed RecordFile for an unknown number; the reference stays valid until
// Close or CloseAll erases it.
RecordFile& RecordFileTable::File(int number) { return files_[number]; }

}  // namespace zv
