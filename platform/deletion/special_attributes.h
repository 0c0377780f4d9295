#pragma once

#include "platform/dos/dos_error.h"
#include "platform/dos/file_system.h"
#include "platform/dos/find_record.h"

namespace deletion {

// Clears read-only, hidden and system of the found entry before its erase or removal, keeping
// the other bits. Without any of the three there is nothing to change and nothing is written.
dos::Error ClearSpecialAttributes(dos::FileSystem& fs, const dos::FindRecord& entry);

}  // namespace deletion
