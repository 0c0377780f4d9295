#pragma once

#include <sys/types.h>

namespace dos {

// Whether the open entry is where a mount sits: the root of a mounted file system, or a file
// or directory bound over an entry (as containers bind files such as /etc/hosts). Changing or
// filling such an entry would reach another tree than the one walked. Unknown counts as a
// mount point.
bool IsMountRoot(int descriptor);
// The same, or an entry on another device than `parent_device`.
bool IsMountRoot(int descriptor, dev_t parent_device);

}  // namespace dos
