#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <string>

#include "platform/dos/dos_error.h"
#include "platform/dos/entry_id.h"

namespace dos {

// The DOS attribute byte of a host entry: read-only is the owner's missing write bit; hidden is
// a leading dot or the hidden bit of user.DOSATTRIB; system and archive live in user.DOSATTRIB,
// and an entry without it is archived unless it is a directory. A link is an entry of its own.
std::uint8_t ReadAttributes(int directory, const char* name, const struct stat& status);

// DOS's read-only bit: the owner may not write. A link, which has no bits of its own, never is.
inline bool IsReadOnly(mode_t mode) {
  return !S_ISLNK(mode) && !(mode & S_IWUSR);
}
inline bool IsReadOnly(const struct stat& status) {
  return IsReadOnly(status.st_mode);
}

// Sets read-only, hidden, system and archive of the entry `name` of `directory`, which must
// still be `expected`. Error::AccessDenied when a bit cannot be kept (no extended attributes,
// a binary Samba value, a link); Error::FileNotFound when the entry is gone or another one.
Error WriteAttributes(int directory, const char* name, const EntryId& expected,
                      std::uint8_t attributes);

}  // namespace dos
