#pragma once

#include <optional>
#include <string_view>

#include "krax/krax.h"

namespace krax {

enum class Question { File, Directory };

// Writes the question (path and text, to which the default answer is added) from column 1 of
// the cursor's row, waits for Y, O, Z or N, Enter (the default answer) or Esc, then clears the
// question and leaves the cursor at column 1 of its first row. Returns Y, O, Z or N; nullopt
// for Esc, which stops the run.
std::optional<char> Ask(Krax& krax, std::string_view question, Question kind);

}  // namespace krax
