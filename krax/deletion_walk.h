#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "krax/krax.h"

namespace krax {

// Lists or deletes what the mask matches in the current directory, as the options say: files
// through the date limits, the attribute rule and the questions, and with Recursive the
// matching directories with their whole contents, then the same mask in every other
// subdirectory. One result line an entry, counted in the totals. Returns in the directory it
// started in, unless Esc stopped the run.
RunEnd ScanDirectory(Krax& krax, std::string_view mask);

// Says that an exact name of `path` is borne by several entries, named by their host names,
// and that nothing was done by it.
void ReportAmbiguousName(Krax& krax, std::string_view path,
                         const std::vector<std::string>& host_names);

}  // namespace krax
