#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/console/key_decoder.h"

namespace console {

// What the screen and keyboard need of the terminal's terminfo description. Absent
// capabilities are empty strings. The strings are ready to send: their padding ($<5>) has gone
// through tputs, which turns it into what the terminal needs, often nothing.
struct Terminfo {
  // Loads the description of $TERM for the terminal on `fd`; nullopt, with `error` saying why,
  // when there is none or it cannot address the cursor.
  static std::optional<Terminfo> Load(int fd, std::string& error);

  // Rows and columns count from 0 here, as terminfo counts them.
  std::string CursorAddress(int row, int column) const;
  std::string ScrollRegion(int top, int bottom) const;

  int height = 0;
  int width = 0;
  std::string move_cursor;
  std::string scroll_region;
  std::string scroll_up;
  std::string insert_row;
  std::string clear_to_end_of_line;
  std::string bold;
  std::string normal;
  std::string beep;
  std::vector<KeySequence> keys;

 private:
  // A capability with its parameters filled in, through tputs.
  std::string Padded(const std::string& capability) const;

  // The loaded description, which tputs reads for the terminal's speed and pad character.
  std::shared_ptr<void> description_;
};

}  // namespace console
