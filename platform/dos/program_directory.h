#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/dos/dos_error.h"
#include "platform/dos/file.h"
#include "platform/dos/host_calls.h"
#include "platform/dos/unique_fd.h"

namespace dos {

// The directory the running program was started from, where it keeps its own files (its
// defaults and help texts). It need not lie on any mapped drive. Names are 8.3 names, matched
// case-insensitively. Its host calls go through `host_calls` (see host_calls.h).
class ProgramDirectory {
 public:
  // A given host directory.
  static std::unique_ptr<ProgramDirectory> At(
      const std::string& host_directory, std::shared_ptr<HostCalls> host_calls = HostCalls::Real());
  // The same, made first with its missing parents (mode 0700, as a user's configuration
  // directory is made) when it does not exist.
  static std::unique_ptr<ProgramDirectory> MadeAt(
      const std::string& host_directory, std::shared_ptr<HostCalls> host_calls = HostCalls::Real());
  // No directory at all, for a program whose own directory cannot be found or opened: it
  // holds no file and takes none.
  static std::unique_ptr<ProgramDirectory> Unavailable();

  const std::shared_ptr<HostCalls>& host_calls() const { return host_calls_; }

  Error OpenForReading(std::string_view name, File& file);
  Error OpenText(std::string_view name, TextReader& reader);
  // Replaces the file's content as a whole: a new file is written, flushed and renamed into
  // place, so the old one is never left half-written. Where the directory takes no new entry
  // (read-only) but the file may be written, the file is written in place and flushed.
  // Refuses a read-only file, a new file in a read-only directory, and anything that is not a
  // regular file.
  Error ReplaceFile(std::string_view name, std::string_view content);

 private:
  ProgramDirectory(UniqueFd descriptor, std::shared_ptr<HostCalls> host_calls);
  UniqueFd descriptor_;
  std::shared_ptr<HostCalls> host_calls_;
};

// The host directory of the running executable, with its trailing '/'; empty when it cannot be
// found.
std::string RunningProgramDirectory();

// Where an installed program keeps its data: `relative` from its own directory (share/krax
// beside bin/) when that is a directory. Empty otherwise, as for a program run from its build
// tree, which keeps its data beside itself.
std::string InstalledDataDirectory(const std::string& program_directory, std::string_view relative);

}  // namespace dos
