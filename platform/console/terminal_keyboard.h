#pragma once

#include <deque>
#include <string>

#include "platform/console/key_decoder.h"
#include "platform/console/keyboard.h"

namespace console {

// The keyboard of a terminal in raw mode (see EnterRawMode): its byte sequences decoded into
// BIOS key codes. A stop request (Ctrl+C, SIGTERM) reads as Esc from then on, as does a
// terminal that has gone away.
class TerminalKeyboard : public Keyboard {
 public:
  TerminalKeyboard(int fd, KeyDecoder decoder);

  bool KeyWaiting() override;
  int ReadKey() override;

 private:
  // Waits up to `timeout_ms` (-1: for ever) for bytes, and adds those that came to `bytes_`.
  // False when none came.
  bool Receive(int timeout_ms);
  // Turns the complete keys at the start of `bytes_` into codes; with `final` set, what is
  // left is taken as it stands.
  void DecodeBytes(bool final);
  bool Ended() const;

  int fd_;
  KeyDecoder decoder_;
  std::string bytes_;
  std::deque<int> codes_;
  bool closed_ = false;
};

}  // namespace console
