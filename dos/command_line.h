#pragma once

#include <string>
#include <vector>

#include "dos/krax.h"

namespace krax {

// The parameters of the command line, split as DOS splits its command tail (at blanks and
// control characters) and upper-cased.
std::vector<std::string> SplitCommandTail(const std::vector<std::string>& arguments);

// Whether the parameter holds options: its first character is `/` or `-`.
bool IsOptionParameter(std::string_view parameter);

// Pass A: the first option parameter whose second character is I, A, H or ?, or which is
// --help, opens the options editor or the help. True when it did: the program then ends.
bool ServeHelpOrEditor(Krax& krax);

// Pass B: checks every parameter before anything is touched. False, after its message, when a
// parameter is refused.
bool CheckParameters(Krax& krax);

// Pass C: works through the parameters, options flipping flags for those that follow. False
// when the run has ended early because the start directory is gone.
bool DoParameters(Krax& krax);

}  // namespace krax
