#include "platform/dos/program_directory.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <optional>
#include <tuple>

#include "platform/dos/alias_map.h"
#include "platform/dos/directory.h"
#include "platform/dos/replace_file.h"
#include "platform/dos/short_name.h"

namespace dos {
namespace {

// The host name shown as `name` in the directory, if one entry alone bears it.
std::optional<std::string> HostNameOf(HostCalls& host_calls, int directory, std::string_view name) {
  std::optional<HostNames> listing = ListHostNames(host_calls, directory);
  if (!listing) return std::nullopt;
  const AliasMap names(std::move(*listing));
  const std::vector<std::uint32_t> found = names.FindDos(name);
  if (found.size() != 1) return std::nullopt;
  return names.host(found.front());
}

// Writes over the file's old content from its start, cuts off the rest and flushes: for a
// directory that takes no new entry while the file itself may be written.
Error WriteInPlace(int directory, const std::string& host, std::string_view content,
                   std::shared_ptr<HostCalls> host_calls) {
  UniqueFd opened(openat(directory, host.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (!opened.valid()) return Error::AccessDenied;
  const int descriptor = opened.get();
  File file(std::move(opened), true, std::move(host_calls));
  struct stat status {};
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    std::ignore = file.Close();  // nothing was written
    return Error::AccessDenied;
  }
  const bool written = !Failed(file.Write(content.data(), content.size())) &&
                       ftruncate(descriptor, static_cast<off_t>(content.size())) == 0;
  const Error closed = file.Close();
  return written ? closed : Error::WriteFault;
}

}  // namespace

ProgramDirectory::ProgramDirectory(UniqueFd descriptor, std::shared_ptr<HostCalls> host_calls)
    : descriptor_(std::move(descriptor)), host_calls_(std::move(host_calls)) {}

std::string RunningProgramDirectory() {
  char executable[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", executable, sizeof executable - 1);
  if (length <= 0) return {};
  const std::string path(executable, std::size_t(length));
  return path.substr(0, path.rfind('/') + 1);
}

std::string InstalledDataDirectory(const std::string& program_directory,
                                   std::string_view relative) {
  if (program_directory.empty()) return {};
  std::string data = program_directory;
  if (data.back() != '/') data += '/';
  data += relative;
  struct stat status {};
  if (stat(data.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return {};
  return data;
}

std::unique_ptr<ProgramDirectory> ProgramDirectory::At(const std::string& host_directory,
                                                       std::shared_ptr<HostCalls> host_calls) {
  UniqueFd descriptor(open(host_directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!descriptor.valid()) return nullptr;
  if (!host_calls) host_calls = HostCalls::Real();
  return std::unique_ptr<ProgramDirectory>(
      new ProgramDirectory(std::move(descriptor), std::move(host_calls)));
}

std::unique_ptr<ProgramDirectory> ProgramDirectory::MadeAt(const std::string& host_directory,
                                                           std::shared_ptr<HostCalls> host_calls) {
  // Each missing level from the top down; one that another process makes meanwhile is fine.
  for (std::size_t slash = host_directory.find('/', 1); slash != std::string::npos;
       slash = host_directory.find('/', slash + 1)) {
    mkdir(host_directory.substr(0, slash).c_str(), 0700);
  }
  mkdir(host_directory.c_str(), 0700);
  return At(host_directory, std::move(host_calls));
}

std::unique_ptr<ProgramDirectory> ProgramDirectory::Unavailable() {
  return std::unique_ptr<ProgramDirectory>(new ProgramDirectory(UniqueFd(), HostCalls::Real()));
}

Error ProgramDirectory::OpenForReading(std::string_view name, File& file) {
  const std::optional<std::string> host = HostNameOf(*host_calls_, descriptor_.get(), name);
  if (!host) return Error::FileNotFound;
  UniqueFd opened(
      openat(descriptor_.get(), host->c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (!opened.valid()) return Error::FileNotFound;
  const int descriptor = opened.get();
  file = File(std::move(opened), false, host_calls_);
  struct stat status {};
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
  std::optional<std::string> host = HostNameOf(*host_calls_, descriptor_.get(), name);
  const bool replacing = host.has_value();
  mode_t mode = 0644;
  if (host) {
    struct stat status {};
    if (fstatat(descriptor_.get(), host->c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 ||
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
      fstat(descriptor_.get(), &directory_status) == 0 && (directory_status.st_mode & S_IWUSR);
  // A new file never takes the place of a host entry that its name does not map to (a case
  // twin, say): that entry is not the one asked for.
  const Error error = directory_writable ? WriteBesideAndRename(descriptor_.get(), *host, content,
                                                                mode, replacing, host_calls_)
                                         : Error::PathNotFound;
  if (error != Error::PathNotFound) return error;
  return replacing ? WriteInPlace(descriptor_.get(), *host, content, host_calls_)
                   : Error::AccessDenied;
}

}  // namespace dos
