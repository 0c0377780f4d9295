#pragma once

#include <string>

#include "krax/krax.h"

namespace krax {

// The full-screen options page: toggles the default options with single keys and, on Enter,
// saves them to KRAX.CFG beside the program. Esc leaves the file untouched.
void EditDefaults(Krax& krax);

// The line KRAX.CFG holds, without its CR LF: the letters of the settings that are on, in the
// order C D K L P R S V X Z 1, then E for French and Y for the default answer yes.
std::string DefaultsLine(const Options& options);

}  // namespace krax
