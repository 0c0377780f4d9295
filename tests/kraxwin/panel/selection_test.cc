#include "kraxwin/panel/selection.h"

#include <gtest/gtest.h>

namespace kraxwin {
namespace {

TEST(DirectoryEntry, FourShapesAtARootAndBelow) {
  struct Case {
    const char* current;
    const char* answer;
    bool recursively;
    const char* expected;
  };
  const Case cases[] = {
      {"C:\\WORK", "SUB\\", false, "C:\\WORK\\SUB\\*.*,"},
      {"C:\\WORK", "SUB\\", true, "C:\\WORK\\SUB,"},
      {"C:\\", "SUB\\", false, "C:\\SUB\\*.*,"},
      {"C:\\", "SUB\\", true, "C:\\SUB,"},
      // A drive gives its root whatever "Delete Rec&ursively" says.
      {"C:\\WORK", "d:", false, "D:\\*.*,"},
      {"C:\\WORK", "D:", true, "D:\\*.*,"},
      // Only a to z are raised.
      {"C:\\W\xe9",
       "s\xe9"
       "b\\",
       false,
       "C:\\W\xe9\\S\xe9"
       "B\\*.*,"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DirectoryEntry(c.current, c.answer, c.recursively), c.expected)
        << c.current << " " << c.answer << " " << c.recursively;
  }
}

TEST(DirectoryEntry, ParentEntryAddsNothing) {
  EXPECT_EQ(DirectoryEntry("C:\\WORK", "..\\", false), std::nullopt);
}

TEST(FileEntry, AtARootAndBelow) {
  EXPECT_EQ(FileEntry("C:\\", "read.me"), "C:\\READ.ME,");
  EXPECT_EQ(FileEntry("C:\\WORK", "READ.ME"), "C:\\WORK\\READ.ME,");
}

TEST(AddBelow, RefusesAnEntryAlreadyInTheSelection) {
  std::string selection;
  EXPECT_EQ(AddBelow(selection, "C:\\WORK\\READ.ME,"), AddOutcome::Added);
  EXPECT_EQ(AddBelow(selection, "C:\\WORK\\READ.ME,"), AddOutcome::AlreadySelected);
  EXPECT_EQ(selection, "C:\\WORK\\READ.ME,");
  // The recursive and the plain form of one directory are different entries.
  EXPECT_EQ(AddBelow(selection, "C:\\WORK\\SUB\\*.*,"), AddOutcome::Added);
  EXPECT_EQ(AddBelow(selection, "C:\\WORK\\SUB,"), AddOutcome::Added);
  EXPECT_EQ(selection, "C:\\WORK\\READ.ME,C:\\WORK\\SUB\\*.*,C:\\WORK\\SUB,");
}

TEST(AddBelow, FindsTheEntryAnywhereAsTheSearchIsOverTheWholeText) {
  // An entry that a typed text happens to contain counts as selected already.
  std::string selection = "XC:\\A.TXT,Y";
  EXPECT_EQ(AddBelow(selection, "C:\\A.TXT,"), AddOutcome::AlreadySelected);
  // The search is exact: case counts.
  selection = "c:\\a.txt,";
  EXPECT_EQ(AddBelow(selection, "C:\\A.TXT,"), AddOutcome::Added);
}

TEST(AddBelow, HoldsALongSelectionWhole) {
  std::string selection;
  const std::string directory = "C:\\" + std::string(60, 'D') + "\\";
  for (int i = 0; i < 1000; ++i) {
    ASSERT_EQ(AddBelow(selection, directory + "F" + std::to_string(i) + ".TXT,"),
              AddOutcome::Added);
  }
  EXPECT_GT(selection.size(), 65472u);
  EXPECT_EQ(selection.substr(selection.size() - 10), "\\F999.TXT,");
}

}  // namespace
}  // namespace kraxwin
