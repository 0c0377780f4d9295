#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace dos {
class FileSystem;
}

namespace win {

class Dialog;

// Listing masks (DDL_), with their Windows values.
namespace ddl {
inline constexpr std::uint16_t kReadOnly = 0x0001;
inline constexpr std::uint16_t kHidden = 0x0002;
inline constexpr std::uint16_t kSystem = 0x0004;
inline constexpr std::uint16_t kDirectory = 0x0010;
inline constexpr std::uint16_t kArchive = 0x0020;
inline constexpr std::uint16_t kDrives = 0x4000;
inline constexpr std::uint16_t kExclusive = 0x8000;
}  // namespace ddl

// DlgDirList over the DOS file system: makes the pattern's drive and directory current, then
// fills list `list_id` with what matches the pattern's name part: files (unless Exclusive)
// whose read-only, hidden and system bits are all in `mask`, subdirectories as "[NAME]" and
// the parent as "[..]" (Directory), and every drive as "[-c-]" (Drives). Writes the current
// directory into static `path_id` (0: none). False, with nothing changed, when the pattern's
// drive or directory cannot be entered.
bool DlgDirList(Dialog& dialog, dos::FileSystem& file_system, std::string_view pattern, int list_id,
                int path_id, std::uint16_t mask);

// DlgDirSelect: the selected line of list `list_id` as a name to use, in `answer`: "NAME\"
// for a directory, "..\" for the parent, "C:" for a drive (true), or the file name (false).
// False with an empty answer when nothing is selected.
bool DlgDirSelect(const Dialog& dialog, int list_id, std::string& answer);

}  // namespace win
