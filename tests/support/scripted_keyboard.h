#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/console/keyboard.h"

namespace console {

// Keys given in advance, for tests: each character of a text is a key (LF is Enter, as on
// standard input), or codes are given one by one ({0, scan::kDown} for an extended key). Once they
// are used up every read gives Esc, as at the end of standard input. KeyWaiting says no, like the
// keyboard of standard input, unless told to report the keys that are left.
class ScriptedKeyboard : public Keyboard {
 public:
  explicit ScriptedKeyboard(std::string_view keys = {});
  explicit ScriptedKeyboard(std::vector<int> codes) : codes_(std::move(codes)) {}

  // With `waiting` set, KeyWaiting says yes while keys are left, as a typing user's keyboard.
  void ReportWaitingKeys(bool waiting) { report_waiting_ = waiting; }
  std::size_t KeysLeft() const { return codes_.size() - next_; }

  bool KeyWaiting() override { return report_waiting_ && KeysLeft() > 0; }
  int ReadKey() override { return KeysLeft() > 0 ? codes_[next_++] : kEsc; }

 private:
  std::vector<int> codes_;
  std::size_t next_ = 0;
  bool report_waiting_ = false;
};

}  // namespace console
