#include "platform/dos/short_name.h"

#include <string_view>

namespace dos {
namespace {

constexpr std::size_t kBaseChars = 8;
constexpr std::size_t kExtensionChars = 3;

bool IsNameChar(char c) {
  constexpr std::string_view kRefused = "\"*+,./:;<=>?[\\]|";
  return c > ' ' && c < 0x7f && kRefused.find(c) == std::string_view::npos;
}

bool AllNameChars(std::string_view part) {
  for (char c : part) {
    if (!IsNameChar(c)) return false;
  }
  return true;
}

char UpperChar(char c) {
  return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

std::string AliasPart(std::string_view part, std::size_t max_chars) {
  std::string out;
  for (char c : part.substr(0, max_chars))
    out += IsNameChar(UpperChar(c)) ? UpperChar(c) : '_';
  return out;
}

}  // namespace

std::string UpperAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    c = UpperChar(c);
  return out;
}

bool IsShortName(std::string_view upper) {
  const std::size_t dot = upper.find('.');
  const std::string_view base = upper.substr(0, dot);
  const std::string_view extension =
      dot == std::string_view::npos ? std::string_view() : upper.substr(dot + 1);
  if (base.empty() || base.size() > kBaseChars || extension.size() > kExtensionChars) {
    return false;
  }
  if (dot != std::string_view::npos && extension.empty()) return false;
  return AllNameChars(base) && AllNameChars(extension);
}

AliasStem MakeAliasStem(std::string_view host_name) {
  const std::size_t start = host_name.find_first_not_of(". ");
  host_name = start == std::string_view::npos ? std::string_view() : host_name.substr(start);
  const std::size_t dot = host_name.rfind('.');
  AliasStem stem;
  stem.base = AliasPart(host_name.substr(0, dot), kBaseChars);
  if (dot != std::string_view::npos) {
    stem.extension = AliasPart(host_name.substr(dot + 1), kExtensionChars);
  }
  if (stem.base.empty()) stem.base = "_";
  return stem;
}

std::string FormatAlias(const AliasStem& stem, unsigned number) {
  const std::string tail = "~" + std::to_string(number);
  if (tail.size() >= kBaseChars) return {};
  std::string alias = stem.base.substr(0, kBaseChars - tail.size()) + tail;
  if (!stem.extension.empty()) alias += "." + stem.extension;
  return alias;
}

}  // namespace dos
