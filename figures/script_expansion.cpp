/*
 * Expands steps 0..SubState of a move's command list into one comma-joined script and counts the
 * keyframes of the steps before SubState. A "stand" step takes the piece's stand entry; any other
 * step is looked up and its variant chosen by Number. The current step's expansion is marked with
 * "=" so the counting loop stops there, and the marks are stripped from the returned script.
 */
#include "figures/script_expansion.h"

#include "text/text.h"

namespace zv {
namespace {

// The i-th item (from 0) of a list separated by ","; "" past the end.
std::string ItemAt(const std::string& text, int i) {
  size_t start = 0;
  for (int k = 0; k < i; ++k) {
    start = text.find(',', start);
    if (start == std::string::npos) return {};
    ++start;
  }
  // On the last item find gives npos, so the length wraps around and substr takes the rest; e.g.
  // "a,b,c" with i=1: start=2, length 3-2=1, giving "b".
  return text.substr(start, text.find(',', start) - start);
}

}  // namespace

StepExpansion ExpandSteps(const ArmyData& army, int piece, const std::string& Commands,
                          int SubState, int Number) {
  std::string text;
  for (int i = 0; i <= SubState; ++i) {
    const std::string token = LowerText(ItemAt(Commands, i));
    const std::string expansion =
        token.substr(0, token.find('(')) == "stand"
            ? army.StepTable.at(piece).Stand
            : army.SelectVariant(army.LookupStep(piece, token), Number);
    // Every expansion is preceded by ",", so the text starts with one that substr(1) drops below;
    // e.g. ",w,=x,$V" becomes "w,x,$V".
    text += ',';
    if (i == SubState) text += '=';
    text += expansion;
  }

  StepExpansion result;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(',', start);
    if (end == std::string::npos) end = text.size();
    const std::string item = text.substr(start, end - start);
    // The "=" item opens the current step, so only earlier steps count.
    if (!item.empty() && item[0] == '=') break;
    // Items starting with "$" are commands and add no keyframes.
    if (item.empty() || item[0] != '$') result.EarlierFrames += army.SequenceFrames(item);
    start = end + 1;
  }
  for (char c : text.substr(1))
    if (c != '=') result.Script += c;
  return result;
}

}  // namespace zv
