// The open files and the started program of an engine link.
#pragma once

#include "platform/process.h"
#include "platform/record_file.h"

namespace zv {

struct EngineProgramChannel {
  RecordFile commandFile;  // "eng_in_" + side text + ".dat", one-byte records
  RecordFile answerFile;   // "eng_out_" + side text + ".dat", one-byte records
  RecordFile signalFile;   // "eng_io.dat", four-byte float records
  Process program;         // the engine program this link started, if any

  void CloseFiles() {
    commandFile.Close();
    answerFile.Close();
    signalFile.Close();
  }
};

}  // namespace zv
