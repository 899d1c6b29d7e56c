/*
 * Runs one UCI engine as a child process with non-blocking pipes. Send writes a line. NextLine
 * returns buffered lines and waits up to a given time with poll. Look reads every line that
 * NextLine returns, recording "uciok", "readyok", the engine's name and its options' limits, which
 * callers see only through the accessors. Quit sends "quit" and kills the process when it does not
 * end in time; the destructor does the same with 0.2 s.
 */
#include "engines/uci_bridge/uci_engine.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sstream>
#include <unistd.h>

#include "platform/clock.h"
#include "text/text.h"

namespace zv::engines {

// Splits at any whitespace; an empty or blank line gives no words.
std::vector<std::string> UciWords(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

UciEngine::~UciEngine() { Quit(0.2); }

std::string UciEngine::Start(const std::string& path, const std::vector<std::string>& arguments) {
  std::string error;
  ProcessOptions options;
  options.pipes = true;
  // An external program may handle SIGTERM as it likes; SIGKILL ends it.
  options.parentDeathSignal = SIGKILL;
  // Returns "" on success, else the error text from Process::Start.
  process_ = Process::Start(path, arguments, "", &error, options);
  if (!process_.Started()) return error;
  // Writes never block on a program that has stopped reading.
  fcntl(process_.Input(), F_SETFL, fcntl(process_.Input(), F_GETFL) | O_NONBLOCK);
  fcntl(process_.Output(), F_SETFL, fcntl(process_.Output(), F_GETFL) | O_NONBLOCK);
  return "";
}

// Without an input pipe the line is dropped.
void UciEngine::Send(const std::string& line) {
  if (process_.Input() < 0) return;
  const std::string text = line + "\n";
  size_t done = 0;
  const double start = MonotonicSeconds();
  while (done < text.size()) {
    const ssize_t n = write(process_.Input(), text.data() + done, text.size() - done);
    if (n > 0) {
      done += static_cast<size_t>(n);
    } else if (n < 0 && errno == EAGAIN && MonotonicSeconds() - start < 1) {
      usleep(1000);
    } else if (n < 0 && errno == EINTR) {
    } else {
      outputEnded_ = true;  // it does not read any more: as good as ended
      return;
    }
  }
}

bool UciEngine::NextLine(std::string& line, double seconds) {
  const double deadline = MonotonicSeconds() + seconds;
  for (;;) {
    const size_t end = buffer_.find('\n');
    if (end != std::string::npos) {
      line = buffer_.substr(0, end);
      buffer_.erase(0, end + 1);
      // Lines ending in "\r\n" lose the "\r" as well.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      // Every line passes through Look, whichever wait reads it.
      Look(line);
      return true;
    }
    if (outputEnded_ || process_.Output() < 0) return false;
    char bytes[4096];
    const ssize_t n = read(process_.Output(), bytes, sizeof bytes);
    if (n > 0) {
      buffer_.append(bytes, static_cast<size_t>(n));
      continue;
    }
    // 0 bytes read means the engine closed its output.
    if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
      outputEnded_ = true;
      return false;
    }
    const double left = deadline - MonotonicSeconds();
    if (left <= 0) return false;
    pollfd output{process_.Output(), POLLIN, 0};
    // The extra millisecond keeps a wait shorter than 1 ms from polling with 0.
    poll(&output, 1, static_cast<int>(left * 1000) + 1);
  }
}

bool UciEngine::Ended() {
  // A process never started counts as ended.
  if (!process_.Started()) return true;
  return outputEnded_ || !process_.IsRunning();
}

std::string UciEngine::EndText() {
  // Its output ends a moment before the process does.
  if (!process_.WaitFor(0.5)) return "it stopped reading and writing";
  const int status = process_.ExitStatus();
  // A status above 128 is read as 128 plus a signal number: 137 gives signal 9.
  if (status > 128) return "killed by signal " + NumText(status - 128);
  return "exit status " + NumText(status);
}

void UciEngine::AskReady() {
  Send("isready");
  // readyOwed_ counts the "readyok" lines still due; Look lowers it but never below 0.
  ++readyOwed_;
}

void UciEngine::Look(const std::string& line) {
  const std::vector<std::string> words = UciWords(line);
  if (words.empty()) return;
  if (words[0] == "uciok") {
    uciOk_ = true;
  } else if (words[0] == "readyok") {
    if (readyOwed_ > 0) --readyOwed_;
  } else if (words[0] == "id" && words.size() > 2 && words[1] == "name") {
    // The rest of the line after "name", so a name with spaces is kept whole.
    name_ = TrimText(line.substr(line.find("name") + 4));
  } else if (words[0] == "option" && words.size() > 2 && words[1] == "name") {
    // option name <words ...> type <type> [default <x>] [min <a>] [max <b>] ...
    std::string name;
    UciOption option;
    size_t i = 2;
    // The words up to "type" form the name, so "Skill Level" stays one option.
    for (; i < words.size() && words[i] != "type"; ++i) name += (name.empty() ? "" : " ") + words[i];
    // Each keyword is read with the word after it; min and max are kept as integers.
    for (; i + 1 < words.size(); ++i) {
      if (words[i] == "type") option.type = words[i + 1];
      if (words[i] == "min") option.min = static_cast<int>(NumberAtStart(words[i + 1]));
      if (words[i] == "max") option.max = static_cast<int>(NumberAtStart(words[i + 1]));
    }
    // An option named twice keeps its last description.
    if (!name.empty()) options_[name] = option;
  }
}

void UciEngine::Quit(double seconds) {
  if (!process_.Started()) return;
  if (process_.IsRunning()) {
    Send("quit");
    // Closing the pipes gives the engine end of input as well.
    process_.ClosePipes();
    if (!process_.WaitFor(seconds)) process_.Kill();
  }
  // The empty Process makes later calls of Quit and Ended see no engine.
  process_ = Process();
}

}  // namespace zv::engines
