#pragma once

#include <cstdint>

#include "platform/dos/file.h"

namespace deletion {

enum class [[nodiscard]] ZeroFillResult{
    Zeroed,
    NotOpened,    // cannot be opened, or must not be written: a symbolic link, not a regular
                  // file, or data shared with other names
    WriteFailed,  // a write failed: the file may be partly overwritten
    CloseFailed,  // the flush to the device or the close failed
};

// Overwrites the whole open file (its true length) with zero bytes in place, in large blocks,
// makes the data reach the device before it answers Zeroed, and closes it. A file that is not
// open, or whose data still has a name (`names_allowed` or more), is left alone: NotOpened.
ZeroFillResult ZeroFile(dos::File& file, std::uint64_t names_allowed);

}  // namespace deletion
