#pragma once

#include "dos/krax.h"

namespace krax {

// The full-screen options page: toggles the default options with single keys and, on Enter,
// saves them to KRAX.CFG beside the program. Esc leaves the file untouched.
void EditDefaults(Krax& krax);

}  // namespace krax
