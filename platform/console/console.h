#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/console/keyboard.h"
#include "platform/console/screen.h"

namespace console {

// The process's screen and keyboard: a terminal when standard output is one that can address
// the cursor and holds the whole screen, plain text lines otherwise; keys from the terminal or
// from standard input.
// Restores the terminal on every way out, and turns Ctrl+C, SIGTERM and SIGPIPE into an Esc at
// the next key poll or read.
class Console {
 public:
  // Null, with `error` saying why, when the terminal cannot be used.
  static std::unique_ptr<Console> Open(std::string& error);
  virtual ~Console() = default;

  virtual Screen& screen() = 0;
  virtual Keyboard& keyboard() = 0;
  // Whether the screen is shown whole on a terminal; otherwise it goes out as lines of text
  // (a pipe, a file, a terminal that cannot address the cursor).
  virtual bool FullScreen() const = 0;
  // Shows everything written so far (called before the program exits).
  virtual void Flush() = 0;
};

// Code page 437 <-> UTF-8. Characters without a code page 437 form become '?'.
std::string ToCp437(std::string_view utf8);
std::string ToUtf8(std::string_view cp437);

}  // namespace console
