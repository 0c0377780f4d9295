#include "platform/dos/entry_attributes.h"

#include <fcntl.h>
#include <sys/xattr.h>

#include <cerrno>
#include <optional>

#include "platform/dos/attributes.h"
#include "platform/dos/dos_attrib.h"
#include "platform/dos/mount_point.h"
#include "platform/dos/unique_fd.h"
#include "platform/dos/xattr_at.h"

namespace dos {
namespace {

constexpr std::uint8_t kStoredBits = attr::kHidden | attr::kSystem | attr::kArchive;

// What user.DOSATTRIB says, if anything. A value that cannot be read is treated as a binary
// one: it is never overwritten.
struct StoredValue {
  bool supported = true;
  std::optional<StoredAttributes> attributes;
};

StoredValue Interpret(ssize_t length, const char* value) {
  if (length >= 0) {
    const auto decoded = DecodeDosAttrib(std::string_view(value, std::size_t(length)));
    return {true, decoded ? *decoded : StoredAttributes{attr::kArchive, true}};
  }
  if (errno == ERANGE) return {true, StoredAttributes{attr::kArchive, true}};
  return {errno != ENOTSUP, std::nullopt};
}

StoredValue ReadStored(int directory, const char* name) {
  char value[256];
  return Interpret(GetXattrAt(directory, name, kDosAttribName, value, sizeof value), value);
}

StoredValue ReadStored(int fd) {
  char value[256];
  return Interpret(fgetxattr(fd, kDosAttribName, value, sizeof value), value);
}

std::uint8_t DefaultStored(mode_t mode) {
  return S_ISDIR(mode) ? 0 : attr::kArchive;
}

std::uint8_t Compose(const char* name, mode_t mode, const StoredValue& stored) {
  std::uint8_t bits =
      stored.attributes ? stored.attributes->bits & kStoredBits : DefaultStored(mode);
  if (S_ISDIR(mode)) bits |= attr::kDirectory;
  if (IsReadOnly(mode)) bits |= attr::kReadOnly;
  if (name[0] == '.') bits |= attr::kHidden;
  return bits;
}

// Writes the stored bits when they change; a binary value, or a file system without extended
// attributes, only accepts the bits it already gives.
Error WriteStored(int fd, mode_t mode, std::uint8_t wanted) {
  const StoredValue stored = ReadStored(fd);
  const std::uint8_t current =
      stored.attributes ? stored.attributes->bits & kStoredBits : DefaultStored(mode);
  if (current == wanted) return Error::None;
  if (!stored.supported || (stored.attributes && stored.attributes->binary)) {
    return Error::AccessDenied;
  }
  // Bits DOS does not show (set by Windows clients through Samba) stay as they were.
  const std::uint32_t kept = stored.attributes ? stored.attributes->bits & ~kStoredBits : 0;
  const std::string text = EncodeDosAttrib(kept | wanted);
  if (fsetxattr(fd, kDosAttribName, text.data(), text.size(), 0) != 0) return Error::AccessDenied;
  return Error::None;
}

}  // namespace

std::uint8_t ReadAttributes(int directory, const char* name, const struct stat& status) {
  // User extended attributes exist only on regular files and directories.
  const bool may_hold = S_ISREG(status.st_mode) || S_ISDIR(status.st_mode);
  const StoredValue stored = may_hold ? ReadStored(directory, name) : StoredValue{false, {}};
  return Compose(name, status.st_mode, stored);
}

Error WriteAttributes(int directory, const char* name, const EntryId& expected,
                      std::uint8_t attributes) {
  const std::uint8_t wanted = attributes & kStoredBits;
  if (expected.type != S_IFREG && expected.type != S_IFDIR) {
    // Nothing of its own to keep the bits in: only what it already shows is accepted.
    struct stat status {};
    if (fstatat(directory, name, &status, AT_SYMLINK_NOFOLLOW) != 0 || IdOf(status) != expected) {
      return Error::FileNotFound;
    }
    const std::uint8_t shown = Compose(name, status.st_mode, {false, std::nullopt});
    // A leading dot keeps an entry hidden whatever is asked.
    const std::uint8_t settable =
        (attr::kReadOnly | kStoredBits) & (name[0] == '.' ? ~attr::kHidden : 0xff);
    return (shown & settable) == (attributes & settable) ? Error::None : Error::AccessDenied;
  }
  UniqueFd fd(openat(directory, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat status {};
  if (!fd.valid() || fstat(fd.get(), &status) != 0 || IdOf(status) != expected) {
    return Error::FileNotFound;
  }
  // The mode and the stored bits of a mounted entry belong to the tree it comes from.
  if (IsMountRoot(fd.get())) return Error::AccessDenied;
  if (const Error error = WriteStored(fd.get(), status.st_mode, wanted); Failed(error)) {
    return error;
  }
  const mode_t mode =
      (attributes & attr::kReadOnly) ? status.st_mode & ~S_IWUSR : status.st_mode | S_IWUSR;
  if (mode != status.st_mode && fchmod(fd.get(), mode & 07777) != 0) return Error::AccessDenied;
  return Error::None;
}

}  // namespace dos
