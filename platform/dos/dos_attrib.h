#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dos {

// The attribute bits kept in the extended attribute "user.DOSATTRIB".
inline constexpr char kDosAttribName[] = "user.DOSATTRIB";

struct StoredAttributes {
  std::uint32_t bits = 0;  // Windows attribute bits; DOS shows the low ones
  // Samba's binary form holds more than the bits (times, flags): it is never overwritten.
  bool binary = false;
};

// Reads a value: the text form "0x" + hex digits, with or without a final NUL, or Samba's
// binary form (a hex text, usually empty, its NUL, then a versioned record). Nullopt when the
// value is neither.
std::optional<StoredAttributes> DecodeDosAttrib(std::string_view value);

// The text form, "0x%x" without a NUL.
std::string EncodeDosAttrib(std::uint32_t bits);

}  // namespace dos
