#include "krax/file_spec.h"

#include <gtest/gtest.h>

namespace krax {
namespace {

TEST(SplitSpecification, DirectoryNameAndExtension) {
  struct Case {
    const char* specification;
    const char* directory;
    const char* name;
    const char* extension;
  };
  const Case cases[] = {
      {R"(C:\TMP\*.BAK)", R"(C:\TMP\)", "*", ".BAK"},
      {"*.BAK", "", "*", ".BAK"},
      {"C:*.*", "C:", "*", ".*"},
      {R"(C:\TMP\)", R"(C:\TMP\)", "", ""},  // names nothing
      {R"(C:\TMP)", R"(C:\)", "TMP", ""},    // the directory itself is the entry
      {R"(..\OLD\A?.TXT)", R"(..\OLD\)", "A?", ".TXT"},
      {"LONGFILENAME.TEXT", "", "LONGFILE", ".TEX"},
      {"A.B.C", "", "A", ".B.C"},
      {"README", "", "README", ""},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.specification);
    const FileSpec spec = SplitSpecification(test.specification);
    EXPECT_EQ(spec.directory, test.directory);
    EXPECT_EQ(spec.name, test.name);
    EXPECT_EQ(spec.extension, test.extension);
    EXPECT_EQ(spec.Mask(), std::string(test.name) + test.extension);
  }
}

TEST(WouldBeCut, ANameOver8OrAnExtensionOver3OrASecondDot) {
  const std::pair<const char*, bool> cases[] = {
      {"REPORT.TXT", false},
      {"ABCDEFGH.ABC", false},
      {R"(C:\LONG_DIRECTORY_NAME\*.*)", false},  // only the last part is cut
      {"*.*", false},
      {"README", false},
      {R"(C:\TMP\)", false},
      {"..", false},
      {R"(A\.)", false},
      {"C:", false},
      {"OLD_VERSION", true},
      {R"(C:\DOCS\REPORT.TEXT)", true},
      {"REPORT.TXT.BAK", true},
      {"A.B.", true},
      {"LONGNAME*.TXT", true},
      {"C:LONGNAMES", true},
  };
  for (const auto& [specification, cut] : cases)
    EXPECT_EQ(WouldBeCut(specification), cut) << specification;
}

TEST(WithoutTrailingBackslash, KeptOnlyOnOneOrThreeCharacters) {
  const std::pair<const char*, const char*> cases[] = {
      {R"(\)", R"(\)"},     {R"(C:\)", R"(C:\)"}, {R"(C:\TMP\)", R"(C:\TMP)"},     {R"(A\)", "A"},
      {R"(AB\)", R"(AB\)"}, {"C:", "C:"},         {R"(\OLD\SUB\)", R"(\OLD\SUB)"},
  };
  for (const auto& [directory, expected] : cases) {
    EXPECT_EQ(WithoutTrailingBackslash(directory), expected) << directory;
  }
}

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
