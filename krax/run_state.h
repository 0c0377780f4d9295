#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/deletion/walk.h"

namespace krax {

// The options in force. Set up at start, flipped by the defaults file and then by the command
// line; each command-line or defaults-file letter flips its flag.
struct Options {
  bool confirm_each = false;         // C
  bool confirm_directories = false;  // D
  bool keep_directories = false;     // K
  bool list_only = false;            // L
  bool paginate = false;             // P
  bool recursive = false;            // R
  bool special_files = false;        // S
  bool verbose = false;              // V
  bool across_drives = false;        // X
  bool zero_fill = false;            // Z
  bool first_level_only = false;     // 1
  bool english = true;               // E, defaults file only

  char default_answer = 'N';  // shown after every question, taken by Enter
};

// The limits of the N and O options: packed DOS date-times, 0 for no limit. Never cleared
// during a run.
struct DateLimits {
  std::int32_t older = 0;
  std::int32_t newer = 0;
};

// What the run did. Wider than DOS's 16 and 32 bits, so that large runs report true figures;
// `warning` shows the warning line, `failure` alone ends with exit code 1.
using Totals = deletion::Totals;

// The command line.
struct Arguments {
  std::vector<std::string> as_passed;   // as the shell passed it
  std::vector<std::string> parameters;  // split as DOS splits it, each parameter upper-cased
};

// How a run, or a part of it, ended: every part returns to the program's entry with it, which
// alone decides how the program ends.
enum class [[nodiscard]] RunEnd{
    Finished,
    Stopped,             // Esc, Ctrl+C or SIGTERM: the run stopped where it was
    StartDirectoryGone,  // the run deleted the directory it started in
};

// The text of the language in force.
inline std::string_view Pick(const Options& options, std::string_view english,
                             std::string_view french) {
  return options.english ? english : french;
}

}  // namespace krax
