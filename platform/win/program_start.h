#pragma once

#include <string>
#include <string_view>

namespace dos {
class FileSystem;
}

namespace win {

// WinExec: starts "PROGRAM ARGUMENT", the program name being everything up to the first
// blank and the argument everything after it, taken whole. "notepad.exe" is the program named
// by $KRAX_NOTEPAD (NotepadProgram); no other program is known. No shell is involved. Answers
// 33 when the program started, 2 (file not found) when it could not be started or is not known.
int WinExec(std::string_view command_line);

// The program standing for "notepad.exe": $KRAX_NOTEPAD, empty when it is not set.
std::string NotepadProgram();

// The Windows directory as a DOS path: the DOS path of that directory on the drive that maps
// it (drives from `drive_table`, as KRAX_DRIVES), else the root of the current drive.
std::string WindowsDirectoryAsDos(const dos::FileSystem& file_system, std::string_view drive_table,
                                  const std::string& windows_directory);

}  // namespace win
