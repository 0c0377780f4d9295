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
  EXPECT_EQ(SplitCommandTail({"", "  "}), Texts{});
  EXPECT_EQ(SplitCommandTail({"été"}), Texts{"éTé"});  // only a-z change
}

TEST(ListEntry, CutBeforeTheFirstBlank) {
  EXPECT_EQ(ListEntry(R"(c:\old\*.bak   old backups)"), R"(C:\OLD\*.BAK)");
  EXPECT_EQ(ListEntry(R"( C:\OLD\*.BAK)"), "");
  EXPECT_EQ(ListEntry(""), "");
  EXPECT_EQ(ListEntry(std::string("*.TMP\0junk", 10)), "*.TMP");
  EXPECT_EQ(ListEntry("\x01\xff"), "");
  // An entry that was cut when it was read would name another path: it is dropped.
  EXPECT_EQ(ListEntry(std::string(kListLineChars + 1, 'A')), "");
  EXPECT_EQ(ListEntry(std::string(kListLineChars, 'A') + " X"), std::string(kListLineChars, 'A'));
}

TEST(Defaults, LettersFlipAndYSetsTheAnswer) {
  RunState state;
  ApplyDefaults(state, "RR CV/1EY?Q");
  EXPECT_FALSE(state.Recursive);
  EXPECT_TRUE(state.ConfirmEach);
  EXPECT_TRUE(state.Verbose);
  EXPECT_TRUE(state.FirstLevelOnly);
  EXPECT_FALSE(state.English);
  EXPECT_EQ(state.DefaultAnswer, 'Y');
  ApplyDefaults(state, "YE");
  EXPECT_EQ(state.DefaultAnswer, 'Y');
  EXPECT_TRUE(state.English);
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
    RunState state;
    ApplyDefaults(state, line);
    EXPECT_EQ(TitleOptionsOf(state), expected) << line;
  }
}

}  // namespace
}  // namespace krax
