#pragma once

#include <sys/stat.h>
#include <sys/types.h>

namespace dos {

// What makes a host entry the one a name was found for: its device, inode and type.
struct EntryId {
  dev_t device = 0;
  ino_t inode = 0;
  mode_t type = 0;  // the S_IFMT bits

  auto operator<=>(const EntryId&) const = default;
};

inline EntryId IdOf(const struct stat& status) {
  return {status.st_dev, status.st_ino, mode_t(status.st_mode & S_IFMT)};
}

}  // namespace dos
