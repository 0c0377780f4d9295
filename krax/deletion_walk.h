#pragma once

#include <string_view>

#include "krax/krax.h"

namespace krax {

// Lists or deletes what the mask matches in the current directory: files through the date and
// attribute filters and the questions, and with Recursive the matching directories with their
// whole contents, then the same mask in every other subdirectory (unless FirstLevelOnly or the
// mask is "*.*"). Returns in the directory it started in, unless Esc stopped the run. The walk
// keeps its levels on the heap, so no depth of tree can exhaust the stack.
RunEnd ScanDirectory(Krax& krax, std::string_view mask);

}  // namespace krax
