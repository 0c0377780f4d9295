#pragma once

#include <string>

#include "platform/console/screen.h"

namespace console {

// When the screen goes to a pipe or a file but the keys come from a terminal, a question would
// wait unseen: its row is only written out once finished, and by then it has been answered and
// blanked. So while a key is awaited, the row holding the cursor is shown on the terminal, and
// wiped once the key has come. Nothing of it reaches the plain output.
class PromptEcho {
 public:
  PromptEcho(const Screen& screen, int terminal_fd) : screen_(screen), fd_(terminal_fd) {}

  void Show();
  void Wipe();

 private:
  const Screen& screen_;
  int fd_;
  std::size_t shown_chars_ = 0;
};

}  // namespace console
