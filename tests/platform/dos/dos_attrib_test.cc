/*
 * Tests DecodeDosAttrib and EncodeDosAttrib, which read and write the value kept in a file's
 * user.DOSATTRIB attribute. Decoding takes a "0x" hex text, with or without its NUL and possibly
 * followed by a binary record, or a binary record alone, and reports whether it was binary.
 * Encoding writes only the bare text form.
 */
#include "platform/dos/dos_attrib.h"

#include <gtest/gtest.h>

namespace dos {
namespace {

using namespace std::string_literals;

struct DecodeCase {
  const char* what;
  std::string value;
  // Empty when the value must be refused; binary is checked only when something decodes.
  std::optional<std::uint32_t> bits;
  bool binary;
};

// Samba's record: empty hex text, padding, version 5 twice, valid flags 0x11, attributes.
std::string SambaRecord(std::uint8_t attributes, std::uint8_t valid_flags = 0x11) {
  std::string record = "\0\0\x05\0\x05\0\0\0"s;
  // The valid flags and the attributes are each 32-bit fields, written low byte first.
  record += std::string{char(valid_flags), 0, 0, 0, char(attributes), 0, 0, 0};
  record += std::string(16, '\x7f');  // times
  return record;
}

TEST(DosAttribTest, Decodes) {
  // With valid flags 0x10 instead of 0x11, the record is refused even though its attributes byte
  // is present.
  const DecodeCase cases[] = {
      {"text", "0x22", 0x22, false},
      {"text with its NUL", "0x6\0"s, 0x6, false},
      {"upper-case digits", "0X2A", 0x2a, false},
      {"bits DOS does not show", "0x2122", 0x2122, false},
      {"hex text ahead of a record", "0x20\0\x01\0\x01\0\0\0"s, 0x20, true},
      {"binary record", SambaRecord(0x26), 0x26, true},
      {"binary record without valid attributes", SambaRecord(0x26, 0x10), std::nullopt, false},
      {"short binary", "\0\0\x05\0"s, std::nullopt, false},
      {"not hex", "0xZZ", std::nullopt, false},
      {"no prefix", "22", std::nullopt, false},
      {"empty", "", std::nullopt, false},
  };
  for (const DecodeCase& c : cases) {
    const std::optional<StoredAttributes> decoded = DecodeDosAttrib(c.value);
    ASSERT_EQ(decoded.has_value(), c.bits.has_value()) << c.what;
    if (!decoded) continue;
    EXPECT_EQ(decoded->bits, *c.bits) << c.what;
    EXPECT_EQ(decoded->binary, c.binary) << c.what;
  }
}

TEST(DosAttribTest, EncodesTheTextFormWithoutNul) {
  EXPECT_EQ(EncodeDosAttrib(0x22), "0x22");
  // Zero encodes as "0x0": hex with no padding and no trailing NUL.
  EXPECT_EQ(EncodeDosAttrib(0), "0x0");
}

}  // namespace
}  // namespace dos
