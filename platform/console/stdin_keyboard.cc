/*
 * Reads input that is not a terminal as keys. ReadKey hands out the buffered bytes one at a time.
 * When they run out, Receive refills them, blocking in poll on both the input and the stop-request
 * descriptor. Once Receive fails, ended_ keeps every later read at Esc.
 */
#include "platform/console/stdin_keyboard.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "platform/console/signals.h"

namespace console {

bool StdinKeyboard::KeyWaiting() {
  return StopRequested();
}

int StdinKeyboard::ReadKey() {
  for (;;) {
    if (next_ == bytes_.size() && !Receive()) return kEsc;
    if (StopRequested()) return kEsc;
    const char byte = bytes_[next_++];
    const bool line_was_empty = at_line_start_;
    at_line_start_ = byte == '\n';
    if (byte != '\n') return static_cast<unsigned char>(byte);
    // An LF that ends a line of keys is dropped and the loop takes the next byte; "y\n\n" gives
    // 'y', then Enter.
    if (line_was_empty) return kEnter;
  }
}

bool StdinKeyboard::Receive() {
  while (!ended_ && !StopRequested()) {
    pollfd waits[2] = {{fd_, POLLIN, 0}, {StopRequestFd(), POLLIN, 0}};
    if (poll(waits, StopRequestFd() >= 0 ? 2 : 1, -1) < 0 && errno != EINTR) break;
    if (!(waits[0].revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL))) continue;
    char buffer[4096];
    const ssize_t count = read(fd_, buffer, sizeof buffer);
    if (count < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (count <= 0) break;
    bytes_.assign(buffer, static_cast<std::size_t>(count));
    next_ = 0;
    return true;
  }
  ended_ = true;
  return false;
}

}  // namespace console
