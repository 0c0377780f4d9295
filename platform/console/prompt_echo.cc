/*
 * Echoes the cursor's row to a terminal while a key is awaited. Show writes the row after a
 * carriage return, and Wipe overwrites as many columns with blanks and returns to the line's
 * start.
 */
#include "platform/console/prompt_echo.h"

#include <unistd.h>

#include "platform/console/console.h"

namespace console {

namespace {

void WriteAll(int fd, const std::string& text) {
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t written = write(fd, text.data() + done, text.size() - done);
    // An error or a closed terminal leaves the rest unwritten.
    if (written <= 0) return;
    done += std::size_t(written);
  }
}

}  // namespace

void PromptEcho::Show() {
  const int row = screen_.window().top + screen_.WhereY() - 1;
  const std::string text = screen_.RowText(row);
  if (text.empty()) return;
  shown_chars_ = text.size();
  WriteAll(fd_, "\r" + ToUtf8(text));
}

void PromptEcho::Wipe() {
  if (shown_chars_ == 0) return;
  WriteAll(fd_, "\r" + std::string(shown_chars_, ' ') + "\r");
  shown_chars_ = 0;
}

}  // namespace console
