#include "platform/dos/file_spec.h"

#include <gtest/gtest.h>

namespace dos {
namespace {

// krax's parameters and list-file lines, and kraxwin's selection entries (which may carry
// blanks), split into drive, directory, name and extension, with whether the last part was cut.
TEST(SplitSpecification, DriveDirectoryNameExtensionAndCut) {
  struct Case {
    const char* specification;
    const char* drive;
    const char* directory;
    const char* name;
    const char* extension;
    bool cut;
  };
  const Case cases[] = {
      {R"(C:\TMP\*.BAK)", "C:", R"(\TMP\)", "*", ".BAK", false},
      {"*.BAK", "", "", "*", ".BAK", false},
      {"C:*.*", "C:", "", "*", ".*", false},
      {R"(C:\TMP\)", "C:", R"(\TMP\)", "", "", false},  // names nothing
      {R"(C:\TMP)", "C:", R"(\)", "TMP", "", false},    // the directory itself is the entry
      {R"(\*.BAK)", "", R"(\)", "*", ".BAK", false},
      {R"(..\OLD\A?.TXT)", "", R"(..\OLD\)", "A?", ".TXT", false},
      {"README", "", "", "README", "", false},
      {"REPORT.TXT", "", "", "REPORT", ".TXT", false},
      {"ABCDEFGH.ABC", "", "", "ABCDEFGH", ".ABC", false},
      {R"(C:\LONG_DIRECTORY_NAME\*.*)", "C:", R"(\LONG_DIRECTORY_NAME\)", "*", ".*",
       false},  // only the last part is cut
      {"..", "", "", "", "..", false},
      {R"(A\.)", "", R"(A\)", "", ".", false},
      {"C:", "C:", "", "", "", false},
      {"c:tmp\\x.txt", "c:", "tmp\\", "x", ".txt", false},
      {"AB:C.TXT", "", "AB:", "C", ".TXT", false},  // a colon elsewhere ends a directory too
      // Leading blanks are skipped; blanks past the limits are dropped as DOS drops them.
      {R"(  C:\TMP\A.BAK)", "C:", R"(\TMP\)", "A", ".BAK", false},
      {"ABCDEFGH   .TXT  ", "", "", "ABCDEFGH", ".TXT", false},
      {"A  .B  ", "", "", "A  ", ".B  ", false},
      // Cut: the name would select other files than the one written.
      {"OLD_VERSION", "", "", "OLD_VERS", "", true},
      {"LONGFILENAME.TEXT", "", "", "LONGFILE", ".TEX", true},
      {R"(C:\DOCS\REPORT.TEXT)", "C:", R"(\DOCS\)", "REPORT", ".TEX", true},
      {"REPORT.TXT.BAK", "", "", "REPORT", ".TXT", true},
      {"A.B.C", "", "", "A", ".B.C", true},  // a second dot
      {"A.B.", "", "", "A", ".B.", true},
      {"...", "", "", "", "...", true},
      {"LONGNAME*.TXT", "", "", "LONGNAME", ".TXT", true},
      {"C:LONGNAMES", "C:", "", "LONGNAME", "", true},
      {"ABCDEFGH X.TXT", "", "", "ABCDEFGH", ".TXT", true},  // more than blanks past 8
      {"A.TXT X", "", "", "A", ".TXT", true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.specification);
    const FileSpec spec = SplitSpecification(test.specification);
    EXPECT_EQ(spec.drive, test.drive);
    EXPECT_EQ(spec.directory, test.directory);
    EXPECT_EQ(spec.name, test.name);
    EXPECT_EQ(spec.extension, test.extension);
    EXPECT_EQ(spec.cut, test.cut);
    EXPECT_EQ(WouldBeCut(test.specification), test.cut);
    EXPECT_EQ(spec.Mask(), std::string(test.name) + test.extension);
    EXPECT_EQ(spec.DriveAndDirectory(), std::string(test.drive) + test.directory);
  }
}

}  // namespace
}  // namespace dos
