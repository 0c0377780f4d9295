#include "platform/console/cp437.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "platform/console/console.h"

namespace console {

namespace {

// The screen's symbols for codes 0 to 31 and 127, then codes 128 to 255.
constexpr std::u32string_view kLow = U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";
constexpr char32_t kDelete = U'⌂';
constexpr std::u32string_view kHigh =
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒáíóúñÑªº¿⌐¬½¼¡«»"
    U"░▒▓│┤╡╢╖╕╣║╗╝╜╛┐└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
static_assert(kLow.size() == 32 && kHigh.size() == 128);

char32_t CodePointOf(std::uint8_t cp437) {
  if (cp437 < 32) return kLow[cp437];
  if (cp437 == 127) return kDelete;
  if (cp437 < 128) return cp437;
  return kHigh[cp437 - 128];
}

void AppendCodePoint(std::string& out, char32_t code_point) {
  if (code_point < 0x80) {
    out += static_cast<char>(code_point);
  } else if (code_point < 0x800) {
    out += static_cast<char>(0xC0 | (code_point >> 6));
    out += static_cast<char>(0x80 | (code_point & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code_point >> 12));
    out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code_point & 0x3F));
  }
}

// ASCII stays itself, control codes included, so that text keeps its line ends.
std::uint8_t Cp437Of(char32_t code_point) {
  if (code_point < 0x80) return static_cast<std::uint8_t>(code_point);
  if (code_point == kDelete) return 127;
  if (const auto high = kHigh.find(code_point); high != std::u32string_view::npos) {
    return static_cast<std::uint8_t>(128 + high);
  }
  if (const auto low = kLow.find(code_point, 1); low != std::u32string_view::npos) {
    return static_cast<std::uint8_t>(low);
  }
  return '?';
}

// Decodes one UTF-8 character at the start of `text`; sets `length` to the bytes it takes.
// A malformed sequence is one byte long and decodes to a code point with no code page 437 form.
char32_t DecodeUtf8(std::string_view text, std::size_t& length) {
  constexpr char32_t kMalformed = 0xFFFD;
  const auto lead = static_cast<std::uint8_t>(text[0]);
  length = 1;
  if (lead < 0x80) return lead;
  const std::size_t size = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  if (size == 0 || lead > 0xF4 || text.size() < size) return kMalformed;
  char32_t code_point = lead & (0x7F >> size);
  for (std::size_t i = 1; i < size; ++i) {
    const auto next = static_cast<std::uint8_t>(text[i]);
    if ((next & 0xC0) != 0x80) return kMalformed;
    code_point = (code_point << 6) | (next & 0x3F);
  }
  length = size;
  return code_point;
}

}  // namespace

void AppendUtf8(std::string& out, std::uint8_t cp437) {
  AppendCodePoint(out, CodePointOf(cp437));
}

std::string ToUtf8(std::string_view cp437) {
  std::string utf8;
  utf8.reserve(cp437.size());
  for (const char byte : cp437)
    AppendUtf8(utf8, static_cast<std::uint8_t>(byte));
  return utf8;
}

std::string ToCp437(std::string_view utf8) {
  std::string cp437;
  while (!utf8.empty()) {
    std::size_t length = 0;
    cp437 += static_cast<char>(Cp437Of(DecodeUtf8(utf8, length)));
    utf8.remove_prefix(length);
  }
  return cp437;
}

}  // namespace console
