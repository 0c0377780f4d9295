#pragma once

#include <sys/types.h>

#include <cstddef>

namespace dos {

// The ways of reading an extended attribute of an entry named relative to an open directory,
// without changing the process's working directory and without following a symbolic link.
enum class XattrRoute {
  Syscall,    // getxattrat (Linux 6.13 on): one call from the directory's descriptor
  ProcPath,   // lgetxattr on /proc/self/fd/N/NAME: a path through the descriptor itself
  OpenEntry,  // the entry opened without following a link, then fgetxattr (no link is read)
};

// The fastest route this system offers, probed once.
XattrRoute BestXattrRoute();

// Reads `attribute` of the entry `name` (one name, no `/`) of the directory `directory` into
// `value`: its length, or -1 with errno set as getxattr sets it.
ssize_t GetXattrAt(int directory, const char* name, const char* attribute, void* value,
                   std::size_t size, XattrRoute route = BestXattrRoute());

}  // namespace dos
