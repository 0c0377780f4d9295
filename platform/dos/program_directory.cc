#include "platform/dos/program_directory.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <optional>

#include "platform/dos/alias_map.h"
#include "platform/dos/directory.h"
#include "platform/dos/short_name.h"

namespace dos {
namespace {

// The host name shown as `name` in the directory, if one entry alone bears it.
std::optional<std::string> HostNameOf(int directory, std::string_view name) {
  std::optional<HostNames> listing = ListHostNames(directory);
  if (!listing) return std::nullopt;
  const AliasMap names(std::move(*listing));
  const std::vector<std::uint32_t> found = names.FindDos(name);
  if (found.size() != 1) return std::nullopt;
  return names.host(found.front());
}

Error WriteWhole(int descriptor, std::string_view content) {
  File file(descriptor, true);
  if (Failed(file.Write(content.data(), content.size()))) {
    file.Close();
    return Error::WriteFault;
  }
  return file.Close();
}

// Renames the written file to `host`. A new file never takes the place of a host entry that
// its name does not map to (a case twin, say): that entry is not the one asked for.
Error MoveIntoPlace(int directory, const std::string& temporary, const std::string& host,
                    bool replacing) {
  const unsigned flags = replacing ? 0 : RENAME_NOREPLACE;
  if (renameat2(directory, temporary.c_str(), directory, host.c_str(), flags) == 0) {
    return Error::None;
  }
  return errno == EEXIST ? Error::AccessDenied : Error::WriteFault;
}

// Writes over the file's old content from its start, cuts off the rest and flushes: for a
// directory that takes no new entry while the file itself may be written.
Error WriteInPlace(int directory, const std::string& host, std::string_view content) {
  const int descriptor =
      openat(directory, host.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return Error::AccessDenied;
  File file(descriptor, true);
  struct stat status {};
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    file.Close();
    return Error::AccessDenied;
  }
  const bool written = !Failed(file.Write(content.data(), content.size())) &&
                       ftruncate(descriptor, static_cast<off_t>(content.size())) == 0;
  const Error closed = file.Close();
  return written ? closed : Error::WriteFault;
}

}  // namespace

ProgramDirectory::ProgramDirectory(int descriptor) : descriptor_(descriptor) {}

ProgramDirectory::~ProgramDirectory() {
  if (descriptor_ >= 0) close(descriptor_);
}

std::unique_ptr<ProgramDirectory> ProgramDirectory::OfRunningProgram() {
  char executable[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", executable, sizeof executable - 1);
  if (length <= 0) return nullptr;
  std::string path(executable, std::size_t(length));
  return At(path.substr(0, path.rfind('/') + 1));
}

std::unique_ptr<ProgramDirectory> ProgramDirectory::At(const std::string& host_directory) {
  const int descriptor = open(host_directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return nullptr;
  return std::unique_ptr<ProgramDirectory>(new ProgramDirectory(descriptor));
}

std::unique_ptr<ProgramDirectory> ProgramDirectory::Unavailable() {
  return std::unique_ptr<ProgramDirectory>(new ProgramDirectory(-1));
}

Error ProgramDirectory::OpenForReading(std::string_view name, File& file) {
  const std::optional<std::string> host = HostNameOf(descriptor_, name);
  if (!host) return Error::FileNotFound;
  const int descriptor =
      openat(descriptor_, host->c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  struct stat status {};
  if (descriptor < 0) return Error::FileNotFound;
  file = File(descriptor, false);
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    file = File();
    return Error::AccessDenied;
  }
  return Error::None;
}

Error ProgramDirectory::OpenText(std::string_view name, TextReader& reader) {
  File file;
  if (const Error error = OpenForReading(name, file); Failed(error)) return error;
  reader = TextReader(std::move(file));
  return Error::None;
}

Error ProgramDirectory::ReplaceFile(std::string_view name, std::string_view content) {
  std::optional<std::string> host = HostNameOf(descriptor_, name);
  const bool replacing = host.has_value();
  mode_t mode = 0644;
  if (host) {
    struct stat status {};
    if (fstatat(descriptor_, host->c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(status.st_mode) || !(status.st_mode & S_IWUSR)) {
      return Error::AccessDenied;
    }
    mode = status.st_mode & 07777;
  } else {
    host = UpperAscii(name);
    if (!IsShortName(*host)) return Error::PathNotFound;
  }
  // Written beside the target and renamed over it: the old file stays whole until then. A
  // directory that takes no new entry leaves only the file itself to write.
  struct stat directory_status {};
  const bool directory_writable =
      fstat(descriptor_, &directory_status) == 0 && (directory_status.st_mode & S_IWUSR);
  const std::string temporary = "." + *host + "." + std::to_string(getpid()) + ".tmp";
  const int descriptor = directory_writable
                             ? openat(descriptor_, temporary.c_str(),
                                      O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode)
                             : -1;
  if (descriptor < 0) {
    return replacing ? WriteInPlace(descriptor_, *host, content) : Error::AccessDenied;
  }
  fchmod(descriptor, mode);  // the umask must not narrow the old file's permissions
  Error error = WriteWhole(descriptor, content);
  if (!Failed(error)) error = MoveIntoPlace(descriptor_, temporary, *host, replacing);
  if (Failed(error)) {
    unlinkat(descriptor_, temporary.c_str(), 0);
    return error;
  }
  fsync(descriptor_);
  return Error::None;
}

}  // namespace dos
