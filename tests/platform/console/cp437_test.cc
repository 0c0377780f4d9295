/*
 * Checks the conversion between code page 437 bytes and UTF-8 in both directions: a table of the
 * non-ASCII characters the program's texts use, a round trip over every byte but NUL, and what
 * happens to line ends, characters with no code page 437 form and malformed UTF-8.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/console/console.h"

namespace console {
namespace {

// Every character outside ASCII that the program's texts use.
TEST(Cp437Test, ConvertsTheProgramsCharactersBothWays) {
  struct Case {
    unsigned char cp437;
    const char* utf8;
  };
  const Case cases[] = {
      {24, "↑"},  {25, "↓"},  {30, "▲"},  {31, "▼"},  {196, "─"},      {217, "┘"}, {130, "é"},
      {138, "è"}, {133, "à"}, {131, "â"}, {136, "ê"}, {137, "ë"},      {140, "î"}, {139, "ï"},
      {147, "ô"}, {150, "û"}, {151, "ù"}, {135, "ç"}, {144, "É"},      {128, "Ç"}, {129, "ü"},
      {174, "«"}, {175, "»"}, {248, "°"}, {225, "ß"}, {255, "\u00A0"},
  };
  for (const Case& c : cases) {
    // Each case is a single byte, so a multi-byte UTF-8 form on one side must match exactly one
    // code page 437 byte on the other.
    const std::string cp437(1, static_cast<char>(c.cp437));
    EXPECT_EQ(ToUtf8(cp437), c.utf8) << int(c.cp437);
    EXPECT_EQ(ToCp437(c.utf8), cp437) << c.utf8;
  }
}

TEST(Cp437Test, EveryCharacterButNulComesBackUnchanged) {
  std::string all;
  for (int code = 1; code < 256; ++code)
    all += static_cast<char>(code);
  EXPECT_EQ(ToCp437(ToUtf8(all)), all);
  // NUL comes out as a space and not as NUL, which is why the round trip above starts at code 1.
  EXPECT_EQ(ToUtf8(std::string(1, '\0')), " ");
}

TEST(Cp437Test, TextKeepsItsLineEndsAndUnknownCharactersBecomeQuestionMarks) {
  EXPECT_EQ(ToCp437("Arrêt de KRAX.\r\n"), "Arr\x88t de KRAX.\r\n");
  // Neither € nor 漢 has a code page 437 form, so each becomes a single '?', whatever its UTF-8
  // length.
  EXPECT_EQ(ToCp437("5 €, 漢"), "5 ?, ?");
  // A malformed sequence is one unknown character per byte.
  EXPECT_EQ(ToCp437("a\xC3"), "a?");
  // 0xFF and 0xFE can never appear in UTF-8, so each byte becomes its own '?'.
  EXPECT_EQ(ToCp437("\xFF\xFE"), "??");
}

}  // namespace
}  // namespace console
