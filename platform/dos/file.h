#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/dos/dos_error.h"
#include "platform/dos/host_calls.h"
#include "platform/dos/unique_fd.h"

namespace dos {

// An open file, as DOS file handles give it. Closing a file that was written makes its data
// reach the storage device first, so a successful Close() means the data is there. A file that
// goes unclosed is closed without reporting; call Close() to learn whether the data was kept.
class File {
 public:
  File() = default;
  // Its writes, flush and close go through `host_calls`.
  File(UniqueFd descriptor, bool written, std::shared_ptr<HostCalls> host_calls);

  bool IsOpen() const { return descriptor_.valid(); }
  // Size in bytes of the open file, 0 when it is not open.
  std::uint64_t Size() const;
  // How many names the file's data has (hard links); 0 when it is not open.
  std::uint64_t LinkCount() const;

  // Writes `bytes` bytes at the current position.
  Error Write(const void* data, std::size_t bytes);
  // Writes `bytes` bytes at `offset`; the current position stays where it is.
  Error WriteAt(const void* data, std::size_t bytes, std::uint64_t offset);
  // The first extent of allocated data at or after `from`, as [start, end); false when only a
  // hole follows. Where the file system cannot tell, the rest of the file counts as data.
  bool NextDataExtent(std::uint64_t from, std::uint64_t& start, std::uint64_t& end) const;
  // Reads at most `bytes` bytes at the current position; `read` is 0 at the end of the file.
  Error Read(void* data, std::size_t bytes, std::size_t& read);
  // Flushes written data to the device, then closes. Error::WriteFault when either fails.
  Error Close();

 private:
  UniqueFd descriptor_;
  bool written_ = false;
  std::shared_ptr<HostCalls> host_calls_;
};

// Reads a text file line by line, lines ended by CR LF or LF alone.
class TextReader {
 public:
  TextReader() = default;
  explicit TextReader(File file) : file_(std::move(file)) {}

  bool IsOpen() const { return file_.IsOpen(); }
  // Reads the next line without its ending, keeping at most `max_chars` characters; the rest of
  // a longer line is skipped. False at the end of the file (a last line without an ending is
  // still returned).
  bool ReadLine(std::string& line, std::size_t max_chars);
  Error Close() { return file_.Close(); }

 private:
  bool Fill();

  File file_;
  std::string buffer_;
  std::size_t position_ = 0;
  bool at_end_ = false;
};

}  // namespace dos
