// Names of the system's files as the host file system sees them.
//
// The game and the engine programs name files relative to their current
// folder, with "\" as folder separator ("..\eng_io.dat" from inside the
// engines folder), and match names without regard to letter case (the
// dispatcher asks for "menu_advancedwhiteengineoptions.txw" where an engine
// wrote "menu_AdvancedWhiteEngineOptions.txw"); text/file_lookup.h finds them.
#pragma once

#include <string>

#include "text/file_lookup.h"

namespace zv {

// The host path of an existing file whose name matches, the exact spelling
// first, else one differing only in letter case (folder by folder); the
// plain host name when none exists.
std::string ResolveFileName(const std::string& name);

bool FileExists(const std::string& name);

// Deletes the file; false when there was none or it could not be deleted.
bool DeleteFile(const std::string& name);

}  // namespace zv
