#pragma once

#include <string_view>

#include "platform/dos/file_system.h"

namespace deletion {

enum class [[nodiscard]] ZeroFillResult{
    Zeroed,
    NotOpened,    // cannot be opened, or must not be written: a symbolic link, not a regular
                  // file, or data shared with other names
    WriteFailed,  // a write failed: the file may be partly overwritten
    CloseFailed,  // the flush to the device or the close failed
};

// Overwrites the whole file (its true length, from the opened file) with zero bytes in place,
// in large blocks, and makes the data reach the device before it answers Zeroed.
ZeroFillResult ZeroFile(dos::FileSystem& fs, std::string_view name);

}  // namespace deletion
