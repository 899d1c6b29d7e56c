// The open files and the started program of an engine link.
//
// A copy of an Engine carries the position and the options, never the link
// itself: copying a channel gives a closed one, and assigning one leaves the
// target's own files and program as they are. So the referee can be copied
// freely (the search tools do) while only one object ever drives a program.
#pragma once

#include "platform/process.h"
#include "platform/record_file.h"

namespace zv {

struct EngineLinkChannel {
  RecordFile commandFile;  // "eng_in_" + side text + ".dat", one-byte records
  RecordFile answerFile;   // "eng_out_" + side text + ".dat", one-byte records
  RecordFile signalFile;   // "eng_io.dat", four-byte float records
  Process program;         // the engine program this link started, if any

  EngineLinkChannel() = default;
  EngineLinkChannel(const EngineLinkChannel&) {}
  EngineLinkChannel& operator=(const EngineLinkChannel&) { return *this; }
  EngineLinkChannel(EngineLinkChannel&&) = default;
  EngineLinkChannel& operator=(EngineLinkChannel&&) = default;

  void CloseFiles() {
    commandFile.Close();
    answerFile.Close();
    signalFile.Close();
  }
};

}  // namespace zv
