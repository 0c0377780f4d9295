#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/dos/dos_error.h"
#include "platform/dos/file.h"
#include "platform/dos/unique_fd.h"

namespace dos {

// The directory the running program was started from, where it keeps its own files (its
// defaults and help texts). It need not lie on any mapped drive. Names are 8.3 names, matched
// case-insensitively.
class ProgramDirectory {
 public:
  // The directory of the running executable.
  static std::unique_ptr<ProgramDirectory> OfRunningProgram();
  // A given host directory (tests).
  static std::unique_ptr<ProgramDirectory> At(const std::string& host_directory);
  // No directory at all, for a program whose own directory cannot be found or opened: it
  // holds no file and takes none.
  static std::unique_ptr<ProgramDirectory> Unavailable();

  Error OpenForReading(std::string_view name, File& file);
  Error OpenText(std::string_view name, TextReader& reader);
  // Replaces the file's content as a whole: a new file is written, flushed and renamed into
  // place, so the old one is never left half-written. Where the directory takes no new entry
  // (read-only) but the file may be written, the file is written in place and flushed.
  // Refuses a read-only file, a new file in a read-only directory, and anything that is not a
  // regular file.
  Error ReplaceFile(std::string_view name, std::string_view content);

 private:
  explicit ProgramDirectory(UniqueFd descriptor);
  UniqueFd descriptor_;
};

}  // namespace dos
