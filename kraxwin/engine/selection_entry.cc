#include "kraxwin/engine/selection_entry.h"

namespace kraxwin {

namespace {

constexpr std::size_t kNameChars = 8;
constexpr std::size_t kExtensionChars = 4;  // the dot and three characters

// The text cut to `limit` characters, or nothing when the cut would drop more than blanks.
std::optional<std::string_view> CutBlanks(std::string_view text, std::size_t limit) {
  if (text.size() > limit && text.find_first_not_of(' ', limit) != std::string_view::npos) {
    return std::nullopt;
  }
  return text.substr(0, limit);
}

}  // namespace

std::optional<SelectionEntry> SplitEntry(std::string_view entry) {
  entry.remove_prefix(std::min(entry.find_first_not_of(' '), entry.size()));
  SelectionEntry parts;
  if (entry.size() >= 2 && entry[1] == ':') {
    parts.drive = entry.substr(0, 2);
    entry.remove_prefix(2);
  }
  const std::size_t name_at = entry.rfind('\\') + 1;  // 0 without a `\`
  parts.directory = entry.substr(0, name_at);
  const std::string_view file = entry.substr(name_at);
  const std::size_t dot = std::min(file.find('.'), file.size());
  const auto name = CutBlanks(file.substr(0, dot), kNameChars);
  const auto extension = CutBlanks(file.substr(dot), kExtensionChars);
  if (!name || !extension) return std::nullopt;
  parts.mask = std::string(*name).append(*extension);
  return parts;
}

}  // namespace kraxwin
