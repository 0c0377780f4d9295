/*
 * Checks how the command tail is split into upper-cased words, how a list file line gives its
 * specification, how a defaults line sets the options, and how the title's bracket of options is
 * built from them.
 */
#include "krax/command_line.h"

#include <gtest/gtest.h>

#include "krax/specifications.h"
#include "krax/start_up.h"

namespace krax {
namespace {

using Texts = std::vector<std::string>;

TEST(SplitCommandTail, SplitsAtBlanksAndControlsAndUpperCases) {
  EXPECT_EQ(SplitCommandTail({"/rv", R"(c:\tmp\*.bak)"}), (Texts{"/RV", R"(C:\TMP\*.BAK)"}));
  EXPECT_EQ(SplitCommandTail({" /R  *.bak ", "a\tb"}), (Texts{"/R", "*.BAK", "A", "B"}));
  // Empty and all-blank arguments give no words at all.
  EXPECT_EQ(SplitCommandTail({"", "  "}), Texts{});
  EXPECT_EQ(SplitCommandTail({"été"}), Texts{"éTé"});  // only a-z change
}

TEST(ListEntry, CutBeforeTheFirstBlank) {
  EXPECT_EQ(ListEntry(R"(c:\old\*.bak   old backups)"), R"(C:\OLD\*.BAK)");
  // The cut is at the first blank, so a leading blank leaves nothing.
  EXPECT_EQ(ListEntry(R"( C:\OLD\*.BAK)"), "");
  EXPECT_EQ(ListEntry(""), "");
  // An embedded NUL ends the entry as a blank does.
  EXPECT_EQ(ListEntry(std::string("*.TMP\0junk", 10)), "*.TMP");
  // A control byte at the start cuts the entry there, leaving it empty.
  EXPECT_EQ(ListEntry("\x01\xff"), "");
  // An entry that was cut when it was read would name another path: it is dropped.
  EXPECT_EQ(ListEntry(std::string(kListLineChars + 1, 'A')), "");
  // Exactly kListLineChars characters before a blank are kept whole; one more, as in the line
  // above, drops the entry.
  EXPECT_EQ(ListEntry(std::string(kListLineChars, 'A') + " X"), std::string(kListLineChars, 'A'));
}

TEST(Defaults, LettersFlipAndYSetsTheAnswer) {
  Options options;
  // Traced: R twice flips recursive back off; C, V, 1 and E flip their options, E turning the
  // default English off; Y sets the answer; blank, '/', '?' and 'Q' change nothing.
  ApplyDefaults(options, "RR CV/1EY?Q");
  EXPECT_FALSE(options.recursive);
  EXPECT_TRUE(options.confirm_each);
  EXPECT_TRUE(options.verbose);
  EXPECT_TRUE(options.first_level_only);
  EXPECT_FALSE(options.english);
  EXPECT_EQ(options.default_answer, 'Y');
  // A second Y keeps 'Y' because Y sets rather than flips, while E flips English back on.
  ApplyDefaults(options, "YE");
  EXPECT_EQ(options.default_answer, 'Y');
  EXPECT_TRUE(options.english);
}

TEST(TitleOptions, LettersInTitleOrderCutToTwelve) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"EY", ""},
      {"RC", "[/CR]"},
      {"Z1XVSRPLKDC", "[/CDKLPRSVX1"},  // ten letters or more lose the closing bracket
      {"ZLKDC", "[/CDKLZ]"},
  };
  for (const auto& [line, expected] : cases) {
    Options options;
    ApplyDefaults(options, line);
    EXPECT_EQ(TitleOptionsOf(options), expected) << line;
  }
}

}  // namespace
}  // namespace krax
