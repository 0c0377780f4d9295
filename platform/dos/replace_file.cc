/*
 * Replaces a file's content by writing a hidden, process-named file in the same directory, closing
 * it through File, and renaming it over the target with renameat2. Each failure after the create
 * unlinks that file, and success flushes the directory so that the rename is kept.
 */
#include "platform/dos/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <tuple>

#include "platform/dos/failure_reason.h"
#include "platform/dos/file.h"
#include "platform/dos/unique_fd.h"

namespace dos {
namespace {

Error WriteWhole(File file, std::string_view content) {
  if (Failed(file.Write(content.data(), content.size()))) {
    // errno is saved before Close, which could overwrite it, so the noted reason is the write's
    // own.
    const int reason = errno;
    std::ignore = file.Close();  // the write has failed already
    return FailedWith(Error::WriteFault, reason);
  }
  return file.Close();
}

// A new file never takes the place of an entry that came meanwhile unless `replacing`.
Error MoveIntoPlace(int directory, const std::string& temporary, const std::string& name,
                    bool replacing) {
  const unsigned flags = replacing ? 0 : RENAME_NOREPLACE;
  if (renameat2(directory, temporary.c_str(), directory, name.c_str(), flags) == 0) {
    return Error::None;
  }
  // With RENAME_NOREPLACE an entry that took the name meanwhile gives EEXIST, reported as
  // AccessDenied; other failures are WriteFault.
  return FailedWith(errno == EEXIST ? Error::AccessDenied : Error::WriteFault, errno);
}

}  // namespace

std::string FileBeside(std::string_view name) {
  // Example: CONFIG.SYS in process 4242 gives .CONFIG.SYS.4242.tmp; O_EXCL then refuses a leftover
  // of that name.
  return "." + std::string(name) + "." + std::to_string(getpid()) + ".tmp";
}

Error WriteBesideAndRename(int directory, const std::string& name, std::string_view content,
                           mode_t mode, bool replacing, std::shared_ptr<HostCalls> host_calls) {
  const std::string temporary = FileBeside(name);
  UniqueFd written(openat(directory, temporary.c_str(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
  if (!written.valid()) return FailedWith(Error::PathNotFound, errno);
  // The umask must not narrow the old file's permissions.
  Error error = fchmod(written.get(), mode) == 0
                    ? WriteWhole(File(std::move(written), true, std::move(host_calls)), content)
                    : FailedWith(Error::WriteFault, errno);
  if (!Failed(error)) error = MoveIntoPlace(directory, temporary, name, replacing);
  if (Failed(error)) {
    unlinkat(directory, temporary.c_str(), 0);
    return error;
  }
  fsync(directory);
  return Error::None;
}

}  // namespace dos
