#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kraxwin {

// The selection: entries each ended by a comma, as the panel adds them to the selection edit
// line. `current_path` is the panel's current drive and directory ("C:\" at a root,
// "C:\WORK" below), the prefix of every entry taken from the lists.

// The entry for the directory list's answer: a drive ("D:") gives D:\*.*, a directory
// ("SUB\") gives C:\WORK\SUB\*.*, or C:\WORK\SUB, when `recursively` is set. Empty for the
// parent entry "..\", which adds nothing.
std::optional<std::string> DirectoryEntry(std::string_view current_path, std::string_view answer,
                                          bool recursively);

// The entry for a file of the file list: C:\WORK\READ.ME,
std::string FileEntry(std::string_view current_path, std::string_view name);

enum class AddOutcome { Added, AlreadySelected };

// Appends `entry` unless the selection already holds it (an exact search for the whole
// entry, comma included).
AddOutcome AddBelow(std::string& selection, std::string_view entry);

}  // namespace kraxwin
