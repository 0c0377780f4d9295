#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "krax/krax.h"
#include "krax/run_state.h"

namespace krax {

// Exit codes, for scripts.
inline constexpr int kExitDone = 0;  // everything selected was handled
// Something could not be deleted or entered, a specification selected nothing, or the run was
// stopped.
inline constexpr int kExitWarning = 1;
inline constexpr int kExitRefused = 2;  // the command line was refused, or krax cannot start

// The whole program after its services are open: banner, defaults, the three passes over the
// parameters (command-line arguments, without the program's own name), totals. Returns the
// exit code.
int RunKrax(Krax& krax, const std::vector<std::string>& arguments);

// Reads the first line of KRAX.CFG into the flags and builds TitleOptions. A missing or
// unreadable file leaves the start values, but for the language: French where the user's
// locale is.
void ReadDefaults(Krax& krax);

// Whether the locale is French: the first of LC_ALL, LC_MESSAGES and LANG that is set and not
// empty begins with "fr".
bool FrenchLocale(const char* lc_all, const char* lc_messages, const char* lang);

// Applies a defaults line: each option letter (E included) flips its flag, Y sets the default
// answer, anything else is ignored.
void ApplyDefaults(Options& options, std::string_view line);

// "[/" and the letters of the flags that are on, in the order C D K L P R S V X 1 Z, and "]",
// cut to 12 characters; empty when no flag is on.
std::string TitleOptionsOf(const Options& options);

}  // namespace krax
