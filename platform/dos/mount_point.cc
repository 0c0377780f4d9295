/*
 * Answers whether an open descriptor sits at a mount from statx of the descriptor itself; a failed
 * status read counts as a mount root.
 */
#include "platform/dos/mount_point.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace dos {
namespace {

bool StatusOf(int descriptor, struct statx& status) {
  return statx(descriptor, "", AT_EMPTY_PATH, STATX_BASIC_STATS, &status) == 0;
}

// The attribute counts only when the mask says the kernel reported it; unreported, the entry is
// not marked.
bool MarkedMountRoot(const struct statx& status) {
  return (status.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) &&
         (status.stx_attributes & STATX_ATTR_MOUNT_ROOT);
}

}  // namespace

bool IsMountRoot(int descriptor) {
  struct statx status {};
  return !StatusOf(descriptor, status) || MarkedMountRoot(status);
}

bool IsMountRoot(int descriptor, dev_t parent_device) {
  struct statx status {};
  if (!StatusOf(descriptor, status)) return true;
  return makedev(status.stx_dev_major, status.stx_dev_minor) != parent_device ||
         MarkedMountRoot(status);
}

}  // namespace dos
