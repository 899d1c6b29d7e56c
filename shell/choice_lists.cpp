/*
 * Validates the game's choice lists at start-up. GameChoiceLists holds the fixed table of data and
 * names files. CheckChoiceLists reads each pair, compares their lengths and runs every data entry
 * through EntryFault, throwing a MenuFileError at the first fault. ChoiceCount gives a list's
 * length for the menus without throwing.
 */
#include "shell/choice_lists.h"

#include "figures/army_factory.h"
#include "menu/menu_error.h"
#include "menu/text_file.h"
#include "platform/bmp_file.h"
#include "platform/record_file_name.h"
#include "text/text.h"

namespace {

// Why `entry` names nothing of its kind; empty when it is fine.
std::string EntryFault(const std::string& entry, ChoiceKind kind) {
  switch (kind) {
    case ChoiceKind::Picture:
      // Existence is checked first, so a missing file gets its own message; a present file must
      // also yield a size from its bitmap header.
      if (!zv::FileExists(entry)) return "the picture \"" + zv::ShownText(entry) + "\" does not exist";
      try {
        ReadBmpSize(zv::ResolveFileName(entry));
      } catch (const std::exception& e) {
        return "\"" + zv::ShownText(entry) + "\" is no readable picture: " + zv::ShownText(e.what());
      }
      return {};
    case ChoiceKind::Armies: {
      // The entry is split at the first dash and both halves are trimmed: " human - ridu " gives
      // human and ridu.
      const std::size_t dash = entry.find('-');
      if (dash == std::string::npos)
        return "\"" + zv::ShownText(entry) + "\" is no army combination (white-black, as human-ridu)";
      const std::string white = zv::TrimText(entry.substr(0, dash));
      const std::string black = zv::TrimText(entry.substr(dash + 1));
      for (const std::string& army : {white, black})
        if (!zv::MakeArmy(army)) return "\"" + zv::ShownText(army) + "\" names no army (human or ridu)";
      // Both orders need a data file: for human-ridu, DataSetName(human, ridu) and
      // DataSetName(ridu, human) must both exist with .dat added.
      for (const std::string& data : {zv::DataSetName(white, black), zv::DataSetName(black, white)})
        if (!zv::FileExists(data + ".dat"))
          return "the army data file \"" + zv::ShownText(data) + ".dat\" does not exist";
      return {};
    }
    case ChoiceKind::Engine:
      return {};
  }
  // Reached only by a ChoiceKind value outside the listed ones.
  return {};
}

}  // namespace

const std::vector<ChoiceList>& GameChoiceLists() {
  // Built once on the first call; each key names the setting whose value indexes its list.
  static const std::vector<ChoiceList> lists = {
      {"whitesqr", "whitefields.txt", "names_whitefields.txt", ChoiceKind::Picture},
      {"blacksqr", "blackfields.txt", "names_blackfields.txt", ChoiceKind::Picture},
      {"groundsqr", "grounds.txt", "names_grounds.txt", ChoiceKind::Picture},
      {"borderindex", "borders.txt", "names_borders.txt", ChoiceKind::Picture},
      {"armycombinations", "playable.txt", "names_playable.txt", ChoiceKind::Armies},
      {"whiteengineindex", "engines.txt", "names_engines.txt", ChoiceKind::Engine},
  };
  return lists;
}

void CheckChoiceLists() {
  for (const ChoiceList& list : GameChoiceLists()) {
    const std::vector<std::string> data = ReadListEntries(list.data);
    const std::vector<std::string> names = ReadListEntries(list.names);
    if (data.empty()) throw MenuFileError(list.data, 0, "the list has no entry");
    if (names.size() != data.size())
      throw MenuFileError(list.names, 0,
                          "has " + std::to_string(names.size()) + " entries, " + list.data + " has " +
                              std::to_string(data.size()) +
                              ": entry k of the one names choice k of the other");
    for (std::size_t i = 0; i < data.size(); ++i) {
      const std::string fault = EntryFault(data[i], list.kind);
      if (!fault.empty()) throw MenuFileError(list.data, static_cast<int>(i + 1), fault);
    }
  }
}

int ChoiceCount(const std::string& file) {
  try {
    return static_cast<int>(ReadListEntries(file).size());
  } catch (const std::exception&) {
    // Any read failure counts as an empty list.
    return 0;
  }
}
