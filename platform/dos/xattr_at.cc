#include "platform/dos/xattr_at.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>

#include "platform/dos/unique_fd.h"

// The C library of Debian 12 knows neither the call nor its argument block.
#ifndef SYS_getxattrat
#define SYS_getxattrat 464
#endif

namespace dos {
namespace {

struct XattrArgs {
  std::uint64_t value;  // a user address
  std::uint32_t size;
  std::uint32_t flags;
};

ssize_t Getxattrat(int directory, const char* name, const char* attribute, void* value,
                   std::size_t size) {
  XattrArgs args{reinterpret_cast<std::uintptr_t>(value), std::uint32_t(size), 0};
  return syscall(SYS_getxattrat, directory, name, AT_SYMLINK_NOFOLLOW, attribute, &args,
                 sizeof args);
}

ssize_t ThroughProc(int directory, const char* name, const char* attribute, void* value,
                    std::size_t size) {
  char path[32 + 256];
  if (std::snprintf(path, sizeof path, "/proc/self/fd/%d/%s", directory, name) >=
      int(sizeof path)) {
    errno = ENAMETOOLONG;
    return -1;
  }
  return lgetxattr(path, attribute, value, size);
}

// Callers ask only about regular files and directories, the entries that hold user attributes;
// a link or a fifo swapped in since they looked is neither followed nor waited on.
ssize_t ThroughOpenEntry(int directory, const char* name, const char* attribute, void* value,
                         std::size_t size) {
  const UniqueFd fd(
      openat(directory, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!fd.valid()) return -1;
  return fgetxattr(fd.get(), attribute, value, size);
}

XattrRoute Probe() {
  // Where the call exists, asking for a name that no entry has gives ENODATA or ENOTSUP; a
  // kernel (or a sandbox) without it answers ENOSYS or EPERM.
  char value[1];
  if (Getxattrat(AT_FDCWD, "/", "user.krax-probe", value, sizeof value) >= 0 ||
      (errno != ENOSYS && errno != EPERM)) {
    return XattrRoute::Syscall;
  }
  return access("/proc/self/fd", X_OK) == 0 ? XattrRoute::ProcPath : XattrRoute::OpenEntry;
}

}  // namespace

XattrRoute BestXattrRoute() {
  static const XattrRoute best = Probe();
  return best;
}

ssize_t GetXattrAt(int directory, const char* name, const char* attribute, void* value,
                   std::size_t size, XattrRoute route) {
  switch (route) {
    case XattrRoute::Syscall:
      return Getxattrat(directory, name, attribute, value, size);
    case XattrRoute::ProcPath:
      return ThroughProc(directory, name, attribute, value, size);
    case XattrRoute::OpenEntry:
      break;
  }
  return ThroughOpenEntry(directory, name, attribute, value, size);
}

}  // namespace dos
