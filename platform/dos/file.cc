/*
 * Wraps an open host descriptor as a DOS file with reads, writes, sparse-extent queries and a
 * close that flushes data that was written. TextReader reads lines from a File through a buffer
 * filled in 4096-byte chunks. Writes, the flush and the close consult HostCalls, whose injected
 * fault takes the place of the real call's success.
 */
#include "platform/dos/file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/dos/failure_reason.h"

namespace dos {

File::File(UniqueFd descriptor, bool written, std::shared_ptr<HostCalls> host_calls)
    : descriptor_(std::move(descriptor)), written_(written), host_calls_(std::move(host_calls)) {}

std::uint64_t File::Size() const {
  struct stat status {};
  return IsOpen() && fstat(descriptor_.get(), &status) == 0 ? std::uint64_t(status.st_size) : 0;
}

std::uint64_t File::LinkCount() const {
  struct stat status {};
  return IsOpen() && fstat(descriptor_.get(), &status) == 0 ? std::uint64_t(status.st_nlink) : 0;
}

Error File::Write(const void* data, std::size_t bytes) {
  if (!IsOpen()) return Error::InvalidHandle;
  const char* next = static_cast<const char*>(data);
  while (bytes > 0) {
    // Partial writes repeat until every byte is written; EINTR retries, and zero bytes written
    // counts as a failure so the loop cannot spin.
    const ssize_t written = host_calls_->InjectedFault(HostCall::Write) != 0
                                ? -1
                                : write(descriptor_.get(), next, bytes);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return Error::WriteFault;
    next += written;
    bytes -= std::size_t(written);
  }
  return Error::None;
}

Error File::WriteAt(const void* data, std::size_t bytes, std::uint64_t offset) {
  if (!IsOpen()) return Error::InvalidHandle;
  const char* next = static_cast<const char*>(data);
  while (bytes > 0) {
    const ssize_t written = host_calls_->InjectedFault(HostCall::Write) != 0
                                ? -1
                                : pwrite(descriptor_.get(), next, bytes, off_t(offset));
    if (written < 0 && errno == EINTR) continue;
    // A zero return sets no errno, so ENOSPC is noted as the reason.
    if (written <= 0) return FailedWith(Error::WriteFault, written < 0 ? errno : ENOSPC);
    next += written;
    bytes -= std::size_t(written);
    offset += std::uint64_t(written);
  }
  return Error::None;
}

bool File::NextDataExtent(std::uint64_t from, std::uint64_t& start, std::uint64_t& end) const {
  const off_t data = lseek(descriptor_.get(), off_t(from), SEEK_DATA);
  // ENXIO means `from` is at or past the end, or only a hole follows it.
  if (data < 0 && errno == ENXIO) return false;  // a hole up to the end, or past the end
  // Any other error treats the rest of the file as one data extent, from `from` up to the size.
  if (data < 0) {
    start = from;
    end = Size();
    return start < end;
  }
  const off_t hole = lseek(descriptor_.get(), data, SEEK_HOLE);
  start = std::uint64_t(data);
  // Data at 4096 followed by a hole at 8192 gives [4096, 8192); if the hole cannot be found, the
  // extent runs to the end of the file.
  end = hole < 0 ? Size() : std::uint64_t(hole);
  return start < end;
}

Error File::Read(void* data, std::size_t bytes, std::size_t& read_bytes) {
  read_bytes = 0;
  if (!IsOpen()) return Error::InvalidHandle;
  ssize_t got;
  do {
    // One read only: it may return fewer bytes than asked for, and 0 means end of file.
    got = read(descriptor_.get(), data, bytes);
  } while (got < 0 && errno == EINTR);
  if (got < 0) return Error::ReadFault;
  read_bytes = std::size_t(got);
  return Error::None;
}

Error File::Close() {
  if (!IsOpen()) return Error::InvalidHandle;
  // Releasing the descriptor first leaves the File closed even when the flush or close fails; a
  // second Close answers InvalidHandle.
  const int descriptor = descriptor_.Release();
  // Success must mean the data reached the device, so the flush is part of closing.
  const bool flushed =
      !written_ || (host_calls_->InjectedFault(HostCall::Flush) == 0 && fdatasync(descriptor) == 0);
  const int flush_reason = flushed ? 0 : errno;
  const bool closed = close(descriptor) == 0 && host_calls_->InjectedFault(HostCall::Close) == 0;
  // For a file that was never written, a failed close still counts as success.
  if (flushed && (closed || !written_)) return Error::None;
  // The flush's errno is saved before close runs, because close may overwrite errno.
  return FailedWith(Error::WriteFault, flushed ? errno : flush_reason);
}

bool TextReader::Fill() {
  if (at_end_) return false;
  // Dropping the consumed bytes before appending keeps the buffer to unread data only.
  buffer_.erase(0, position_);
  position_ = 0;
  char chunk[4096];
  std::size_t got = 0;
  // A read error is taken as end of input; at_end_ then stops further reads, and every later call
  // returns false.
  if (Failed(file_.Read(chunk, sizeof chunk, got)) || got == 0) {
    at_end_ = true;
    return false;
  }
  buffer_.append(chunk, got);
  return true;
}

bool TextReader::ReadLine(std::string& line, std::size_t max_chars) {
  line.clear();
  bool any = false;
  for (;;) {
    // A last line without a newline still returns true; input that is already exhausted returns
    // false.
    if (position_ == buffer_.size() && !Fill()) return any;
    any = true;
    const char c = buffer_[position_++];
    if (c == '\n') break;
    // Characters past max_chars are consumed but dropped, so the next call starts after the
    // newline.
    if (line.size() < max_chars) line += c;
  }
  // A CR LF ending loses its CR, but only when the CR fell within max_chars.
  if (line.ends_with('\r')) line.pop_back();
  return true;
}

}  // namespace dos
