/*
 * Turns the bytes of a user.DOSATTRIB value into attribute bits and back. DecodeDosAttrib splits
 * the value at its first NUL: a non-empty text before it goes through ParseHex, while an empty
 * text sends the whole value to BinaryRecordBits, which reads little-endian words at fixed
 * offsets. EncodeDosAttrib writes only the text form.
 */
#include "platform/dos/dos_attrib.h"

#include <cstdio>

namespace dos {
namespace {

std::optional<unsigned> ParseHex(std::string_view text) {
  // The text must be "0x" plus one to eight digits, so at most 32 bits are accumulated and the
  // value cannot wrap.
  if (text.size() < 3 || text.size() > 10 || text[0] != '0' || (text[1] != 'x' && text[1] != 'X')) {
    return std::nullopt;
  }
  unsigned value = 0;
  for (char c : text.substr(2)) {
    const int digit = c >= '0' && c <= '9'   ? c - '0'
                      : c >= 'a' && c <= 'f' ? c - 'a' + 10
                      : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                             : -1;
    if (digit < 0) return std::nullopt;
    value = value * 16 + unsigned(digit);
  }
  return value;
}

// Builds the word from the highest byte down: bytes 01 02 03 04 at `offset` give 0x04030201. The
// caller must keep offset + 4 within the value.
std::uint32_t LittleEndian32(std::string_view bytes, std::size_t offset) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i)
    value = value << 8 | std::uint8_t(bytes[offset + i]);
  return value;
}

// Samba's record after an empty hex text: NUL, padding, version (16 bits), the version again
// as the union's switch, padding, then for versions 3 and later a valid-flags word and the
// attribute word.
std::optional<std::uint32_t> BinaryRecordBits(std::string_view value) {
  constexpr std::size_t kVersionOffset = 2;
  constexpr std::size_t kValidFlagsOffset = 8;
  constexpr std::size_t kAttributeOffset = 12;
  constexpr std::uint32_t kAttributeValid = 0x1;
  // The value must reach the end of the attribute word, 16 bytes in all.
  if (value.size() < kAttributeOffset + 4) return std::nullopt;
  const unsigned version =
      std::uint8_t(value[kVersionOffset]) | std::uint8_t(value[kVersionOffset + 1]) << 8;
  // Only versions 3 to 5 are read; any other version yields nullopt.
  if (version < 3 || version > 5) return std::nullopt;
  if (!(LittleEndian32(value, kValidFlagsOffset) & kAttributeValid)) return std::nullopt;
  return LittleEndian32(value, kAttributeOffset);
}

}  // namespace

std::optional<StoredAttributes> DecodeDosAttrib(std::string_view value) {
  const std::size_t nul = value.find('\0');
  const std::string_view text = value.substr(0, nul);
  // "0x20" and "0x20" followed by a final NUL are text only; any byte after the NUL makes the
  // value count as binary.
  const bool text_only = nul == std::string_view::npos || nul + 1 == value.size();
  if (text.empty()) {
    const std::optional<std::uint32_t> bits = BinaryRecordBits(value);
    if (!bits) return std::nullopt;
    // A binary record is marked as such, so it is never rewritten.
    return StoredAttributes{*bits, true};
  }
  const std::optional<unsigned> bits = ParseHex(text);
  if (!bits) return std::nullopt;
  return StoredAttributes{*bits, !text_only};
}

std::string EncodeDosAttrib(std::uint32_t bits) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%x", unsigned(bits));
  return text;
}

}  // namespace dos
