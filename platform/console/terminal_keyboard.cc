#include "platform/console/terminal_keyboard.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "platform/console/signals.h"

namespace console {

namespace {

// How long the rest of a key's sequence may take to arrive after its Esc.
constexpr int kSequenceWaitMs = 50;

}  // namespace

TerminalKeyboard::TerminalKeyboard(int fd, KeyDecoder decoder)
    : fd_(fd), decoder_(std::move(decoder)) {}

bool TerminalKeyboard::KeyWaiting() {
  if (Ended()) return true;
  if (codes_.empty()) {
    Receive(0);
    DecodeBytes(false);
    // An Esc alone may begin a sequence: its short wait is taken here rather than leave a
    // caller expecting a key that then turns out to be none.
    if (codes_.empty() && !bytes_.empty()) {
      Receive(kSequenceWaitMs);
      DecodeBytes(true);
    }
  }
  return !codes_.empty();
}

int TerminalKeyboard::ReadKey() {
  while (!Ended()) {
    if (!codes_.empty()) {
      const int code = codes_.front();
      codes_.pop_front();
      return code;
    }
    const bool more = Receive(bytes_.empty() ? -1 : kSequenceWaitMs);
    DecodeBytes(!more);
  }
  return kEsc;
}

bool TerminalKeyboard::Receive(int timeout_ms) {
  pollfd waits[2] = {{fd_, POLLIN, 0}, {StopRequestFd(), POLLIN, 0}};
  const int ready = poll(waits, StopRequestFd() >= 0 ? 2 : 1, timeout_ms);
  if (ready <= 0 || !(waits[0].revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL))) return false;
  char buffer[256];
  const ssize_t count = read(fd_, buffer, sizeof buffer);
  if (count < 0 && (errno == EINTR || errno == EAGAIN)) return false;
  if (count <= 0) {
    closed_ = true;
    return false;
  }
  bytes_.append(buffer, static_cast<std::size_t>(count));
  return true;
}

void TerminalKeyboard::DecodeBytes(bool final) {
  while (!bytes_.empty()) {
    const KeyDecoder::Key key = decoder_.Decode(bytes_, final);
    if (key.length == 0) return;
    codes_.insert(codes_.end(), key.codes.begin(), key.codes.end());
    bytes_.erase(0, key.length);
  }
}

bool TerminalKeyboard::Ended() const {
  return StopRequested() || (closed_ && codes_.empty());
}

}  // namespace console
