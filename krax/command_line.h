#pragma once

#include <string>
#include <vector>

#include "krax/krax.h"

namespace krax {

// The parameters of the command line, split as DOS splits its command tail (at blanks and
// control characters), upper-cased, with `/` after a drive letter read as `\`.
std::vector<std::string> SplitCommandTail(const std::vector<std::string>& arguments);

// Whether the parameter holds options: its first character is `/` or `-`.
bool IsOptionParameter(std::string_view parameter);

// Pass A: the first option parameter whose second character is I, A, H or ?, or which is
// --help, opens the options editor or the help. True when it did: the program then ends.
bool ServeHelpOrEditor(Krax& krax);

// Pass B: checks every parameter before anything is touched: the option letters, the values of
// F, N and O, no argument holding a blank, no specification that the split would cut. False,
// after its message, when a parameter is refused.
bool CheckParameters(Krax& krax);

// Pass C: works through the parameters, options flipping flags for those that follow. A stop
// (Esc, Ctrl+C) ends the run with its message and totals; a start directory deleted by the
// run ends it too.
RunEnd DoParameters(Krax& krax);

}  // namespace krax
