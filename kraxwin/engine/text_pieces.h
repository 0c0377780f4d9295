#pragma once

#include <string>
#include <string_view>

namespace kraxwin {

// The part of `text` that starts at the 1-based character `position` (at least 1) and is at
// most `length` characters long, and at most 254; empty when `position` lies past the end.
std::string EXTRAIRECHAINE(std::string_view text, std::size_t position, std::size_t length);

// Whether the text is empty or only blanks.
bool CHAINEVIDE(std::string_view text);

}  // namespace kraxwin
