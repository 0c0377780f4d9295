#pragma once

#include <string_view>

#include "dos/krax.h"

namespace krax {

// Lists or deletes what the mask matches in the current directory: files through the date and
// attribute filters and the questions, and with Recursive the matching directories with their
// whole contents, then the same mask in every other subdirectory (unless FirstLevelOnly or the
// mask is "*.*"). Returns in the directory it started in, unless Esc stopped the run. The walk
// keeps its levels on the heap, so no depth of tree can exhaust the stack.
RunEnd ScanDirectory(Krax& krax, std::string_view mask);

// Overwrites the whole file with zero bytes in place and makes the data reach the device.
// Returns 0 on success; 1 when the file cannot be opened or must not be written (a symbolic
// link, not a regular file, or data shared with other names), 4 when a write fails, 5 when the
// flush or the close fails.
int ZeroFile(Krax& krax, std::string_view name);

}  // namespace krax
