#include "platform/dos/file_spec.h"

#include <algorithm>

namespace dos {
namespace {

constexpr std::size_t kNameChars = 8;
constexpr std::size_t kExtensionChars = 4;  // the dot and three characters

// The text cut to `limit` characters; `cut` is set when that drops more than blanks.
std::string_view CutTo(std::string_view text, std::size_t limit, bool& cut) {
  if (text.size() > limit && text.find_first_not_of(' ', limit) != std::string_view::npos) {
    cut = true;
  }
  return text.substr(0, limit);
}

}  // namespace

FileSpec SplitSpecification(std::string_view specification) {
  specification.remove_prefix(std::min(specification.find_first_not_of(' '), specification.size()));
  FileSpec spec;
  if (specification.size() >= 2 && specification[1] == ':') {
    spec.drive = specification.substr(0, 2);
    specification.remove_prefix(2);
  }
  const std::size_t name_at = specification.find_last_of("\\:") + 1;  // 0 without either
  spec.directory = specification.substr(0, name_at);
  const std::string_view file = specification.substr(name_at);
  const std::size_t dot = std::min(file.find('.'), file.size());
  spec.name = CutTo(file.substr(0, dot), kNameChars, spec.cut);
  spec.extension = CutTo(file.substr(dot), kExtensionChars, spec.cut);
  if (file != "." && file != ".." && file.find('.', dot + 1) != std::string_view::npos) {
    spec.cut = true;
  }
  return spec;
}

}  // namespace dos
