#pragma once

#include <string>

namespace deletion {

// The reason shown after a failure line, " (Access denied)": DOS's own text, in English or
// French, where DOS has one for the host's errno value, else the host's text. Empty for 0.
std::string ReasonSuffix(int reason, bool english);

}  // namespace deletion
