#pragma once

#include <string>

#include "platform/console/keyboard.h"

namespace console {

// Keys from input that is not a terminal, read by lines as `yes` or `printf` write answers:
// each byte of a line is a key, the LF ending a line that holds keys is none, and an empty line
// is Enter. KeyWaiting always says no, so that a poll for Esc never takes a key meant for a
// question. At the end of the input, or on a stop request, every read gives Esc.
class StdinKeyboard : public Keyboard {
 public:
  explicit StdinKeyboard(int fd) : fd_(fd) {}

  bool KeyWaiting() override;
  int ReadKey() override;

 private:
  // Reads more bytes; false at the end of the input or on a stop request.
  bool Receive();

  int fd_;
  std::string bytes_;
  std::size_t next_ = 0;
  bool ended_ = false;
  bool at_line_start_ = true;
};

}  // namespace console
