#pragma once

#include <cstdint>
#include <string>

namespace console {

// Appends the UTF-8 form of a code page 437 character as the screen shows it: the control
// codes are the screen's symbols (24 is an up arrow), and 0 is a blank.
void AppendUtf8(std::string& out, std::uint8_t cp437);

}  // namespace console
