#pragma once

#include <string_view>

#include "krax/krax.h"

namespace krax {

// Walks one file specification of the command line (on every drive A-Z with AcrossDrives and a
// leading `\`), then returns to StartDirectory. When the start directory is gone, the run has
// ended at the root of the start drive with its totals shown.
RunEnd ResolveSpecification(Krax& krax, std::string_view specification);

// Walks every entry of a list file, one specification a line (across drives C-Z only), back
// to StartDirectory after each. An entry that is skipped says which and why. When the start
// directory is gone, the run has ended at the root of the start drive, without totals.
RunEnd WorkThroughListFile(Krax& krax, std::string_view name);

// What to type for a long name that DOS would cut: "report_2021.txt is RE~3NS0U.TXT", in the
// language in force, when exactly one entry's host name is the specification's last part but
// for letter case; empty otherwise.
std::string ShortNameToType(Krax& krax, std::string_view specification);

// "File LIST.TXT not found.", in the language in force.
std::string ListFileNotFound(const Options& options, std::string_view name);

// The entry of one list-file line: the line cut before its first blank or control character,
// upper-cased, with `/` after a drive letter read as `\`. Empty when the line yields nothing, and
// when the entry is longer than any path.
std::string ListEntry(std::string_view line);

// Reading a longer line keeps one character more, which shows that it was cut.
inline constexpr std::size_t kListLineChars = 4096;

}  // namespace krax
