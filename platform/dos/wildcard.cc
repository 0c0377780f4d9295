/*
 * Builds 11-character blank-padded templates from search masks and from 8.3 names, then compares
 * them position by position, with '?' in the mask matching any character, blank padding included.
 */
#include "platform/dos/wildcard.h"

#include "platform/dos/short_name.h"

namespace dos {
namespace {

// Copies one field of the mask into the template, expanding '*'.
void FillField(std::string_view field, char* out, std::size_t width) {
  for (std::size_t i = 0; i < width && i < field.size(); ++i) {
    if (field[i] == '*') {
      for (std::size_t j = i; j < width; ++j)
        out[j] = '?';
      // A '*' ends its field: whatever follows it, such as the "B" in "A*B", is ignored.
      return;
    }
    out[i] = field[i];
  }
}

NameTemplate Template(std::string_view text) {
  NameTemplate result;
  result.fill(' ');
  const std::string upper = UpperAscii(text);
  const std::size_t dot = upper.find('.');
  FillField(std::string_view(upper).substr(0, dot), result.data(), 8);
  if (dot != std::string::npos) {
    const std::string_view extension = std::string_view(upper).substr(dot + 1);
    // Only the text up to a second dot counts. A mask with no dot keeps a blank extension, so "A*"
    // matches "ABC" but not "ABC.TXT".
    FillField(extension.substr(0, extension.find('.')), result.data() + 8, 3);
  }
  return result;
}

}  // namespace

NameTemplate MaskTemplate(std::string_view mask) {
  return Template(mask);
}

NameTemplate EntryTemplate(std::string_view name) {
  if (name == "." || name == "..") {
    NameTemplate dots;
    dots.fill(' ');
    dots[0] = '.';
    if (name.size() == 2) dots[1] = '.';
    return dots;
  }
  return Template(name);
}

bool MatchesMask(const NameTemplate& mask, const NameTemplate& entry) {
  for (std::size_t i = 0; i < mask.size(); ++i) {
    if (mask[i] != '?' && mask[i] != entry[i]) return false;
  }
  return true;
}

}  // namespace dos
