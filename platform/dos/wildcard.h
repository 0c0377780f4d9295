#pragma once

#include <array>
#include <string_view>

namespace dos {

// An 8.3 name laid out as DOS compares it: 8 characters of name, 3 of extension, padded with
// blanks, as in a directory entry.
using NameTemplate = std::array<char, 11>;

// The template of a search mask: '*' fills the rest of its field with '?'; letters are
// upper-cased; what does not fit a field is dropped.
NameTemplate MaskTemplate(std::string_view mask);
// The template of an 8.3 name as the system shows it ("." and ".." included).
NameTemplate EntryTemplate(std::string_view name);
// '?' in the mask matches any character, the blank padding included.
bool MatchesMask(const NameTemplate& mask, const NameTemplate& entry);

}  // namespace dos
