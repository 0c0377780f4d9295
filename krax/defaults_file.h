#pragma once

#include <string>
#include <string_view>

#include "krax/krax.h"
#include "platform/dos/dos_error.h"
#include "platform/dos/file.h"

namespace krax {

// KRAX.CFG lives beside the program, as on DOS, or else in the user's configuration directory,
// where each user of a program installed for everyone keeps it.
inline constexpr std::string_view kDefaultsFile = "KRAX.CFG";

// The user's directory for KRAX.CFG: $XDG_CONFIG_HOME/krax, else $HOME/.config/krax (a relative
// or empty XDG_CONFIG_HOME counts as unset, as the XDG rules say). Empty without either.
std::string UserDefaultsDirectory(const char* xdg_config_home, const char* home);

// Opens KRAX.CFG: the one beside the program, else the user's.
dos::Error OpenDefaults(Krax& krax, dos::TextReader& reader);

// Replaces KRAX.CFG where it is read from. Where there is none, it goes beside a program run
// from where it was built, but to the user's directory for an installed program, whose bin/
// holds no settings. Where the program's directory cannot be written, it goes to the user's
// directory, made as needed.
dos::Error SaveDefaultsFile(Krax& krax, std::string_view content);

}  // namespace krax
