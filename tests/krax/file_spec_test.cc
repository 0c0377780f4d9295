#include "krax/file_spec.h"

#include <gtest/gtest.h>

namespace krax {
namespace {

TEST(WithoutTrailingBackslash, KeptOnlyOnOneOrThreeCharacters) {
  const std::pair<const char*, const char*> cases[] = {
      {R"(\)", R"(\)"},     {R"(C:\)", R"(C:\)"}, {R"(C:\TMP\)", R"(C:\TMP)"},     {R"(A\)", "A"},
      {R"(AB\)", R"(AB\)"}, {"C:", "C:"},         {R"(\OLD\SUB\)", R"(\OLD\SUB)"},
  };
  for (const auto& [directory, expected] : cases) {
    EXPECT_EQ(WithoutTrailingBackslash(directory), expected) << directory;
  }
}

// "1:/X" stays as it is: the character before the colon must be a letter.
TEST(WithDosSeparators, SlashesAfterADriveLetterOnly) {
  const std::pair<const char*, const char*> cases[] = {
      {"C:/TMP/*.*", R"(C:\TMP\*.*)"},
      {"c:/tmp/a.bak", R"(c:\tmp\a.bak)"},
      {"C:/", R"(C:\)"},
      {"C:*.*", "C:*.*"},
      {R"(C:\TMP/SUB\*.*)", R"(C:\TMP\SUB\*.*)"},
      {"/L", "/L"},              // an option
      {"/TMP/*.*", "/TMP/*.*"},  // no drive: an option still
      {"TMP/*.*", "TMP/*.*"},
      {"1:/X", "1:/X"},
      {"C", "C"},
      {"", ""},
  };
  for (const auto& [path, expected] : cases)
    EXPECT_EQ(WithDosSeparators(path), expected) << path;
}

}  // namespace
}  // namespace krax
