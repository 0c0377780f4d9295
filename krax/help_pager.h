#pragma once

#include <string_view>

#include "krax/krax.h"

namespace krax {

// Pages the help file of the language code ("EN" or "FR"), from the program's data directory,
// in the work window until Esc; where
// the screen goes out as lines of text, writes the whole text instead.
void ShowHelp(Krax& krax, std::string_view code);

}  // namespace krax
