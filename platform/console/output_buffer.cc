#include "platform/console/output_buffer.h"

#include <unistd.h>

#include <cerrno>

namespace console {

void OutputBuffer::Append(std::string_view bytes) {
  if (pending_.empty()) first_pending_ = std::chrono::steady_clock::now();
  pending_ += bytes;
  if (pending_.size() >= kFlushSize) Flush();
}

void OutputBuffer::Flush() {
  std::string_view rest = pending_;
  while (!rest.empty()) {
    const ssize_t written = write(fd_, rest.data(), rest.size());
    if (written < 0 && errno == EINTR) continue;
    // A device that no longer takes output (a hung-up terminal) loses what is left.
    if (written <= 0) break;
    rest.remove_prefix(static_cast<std::size_t>(written));
  }
  pending_.clear();
}

bool OutputBuffer::Stale() const {
  return !pending_.empty() && std::chrono::steady_clock::now() - first_pending_ >= kMaxDelay;
}

}  // namespace console
