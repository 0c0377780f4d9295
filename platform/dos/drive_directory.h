#pragma once

#include <string_view>

#include "platform/dos/dos_error.h"
#include "platform/dos/file_system.h"

namespace dos {

// Changes to a DOS path as the user gave it; a path with a drive letter makes that drive the
// current one. A failed change leaves the current drive as it was.
Error ChangeDriveAndDirectory(FileSystem& fs, std::string_view path);

// Back to a directory saved with its drive (C:\WORK) or, when it is gone, to the root of its
// drive; false in that case.
bool ReturnToDirectory(FileSystem& fs, std::string_view directory);
// Back to a directory saved by its descriptor, never by its name, or, when it is gone, to the
// root of its drive; false in that case.
bool ReturnToDirectory(FileSystem& fs, const SavedDirectory& saved);

}  // namespace dos
