#pragma once

#include <string_view>

#include "dos/krax.h"
#include "platform/dos/dos_error.h"
#include "platform/dos/file_system.h"

namespace krax {

// Changes to a DOS path as the user gave it; a path with a drive letter makes that drive the
// current one. A failed change leaves the current drive as it was.
dos::Error ChangeDriveAndDirectory(dos::FileSystem& fs, std::string_view path);

// Back to StartDirectory, or, when it is gone, to the root of its drive; false in that case.
bool RestoreStartDirectory(Krax& krax);

}  // namespace krax
