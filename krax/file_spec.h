#pragma once

#include <string>
#include <string_view>

namespace krax {

// A path as a Linux user types it: after a drive letter, `/` separates directories as `\` does
// (C:/TMP/*.* is C:\TMP\*.*). Without a drive letter `/` stays as it is: a parameter that
// begins with it holds options.
std::string WithDosSeparators(std::string path);

// The directory without its trailing `\`, which is kept on a bare `\` or a drive root (C:\),
// that is on a directory of 1 or 3 characters.
std::string WithoutTrailingBackslash(std::string_view directory);

}  // namespace krax
