/*
 * Tests how drive letters, drive tables and the starting drive are read. A table is a list of
 * LETTER=path entries joined by ';'. ParseDriveTable resolves each path to its real location, or
 * refuses the table with an error that quotes the bad entry. FileSystem::Open and OpenDrives then
 * choose the current drive from the working directory.
 */
#include "platform/dos/drive_table.h"

#include <gtest/gtest.h>

#include "platform/dos/file_system.h"
#include "platform/dos/short_name.h"
#include "tests/support/temp_tree.h"
#include "tests/support/tree_drives.h"

namespace dos {
namespace {

// The letter of a path's drive (C:\TMP, c:/tmp), of a drive list's entry ([-c-]) and of a
// drive table's entry, in either case; every other character names no drive.
TEST(DriveTableTest, DriveLettersBothWays) {
  // The bytes next to each letter range, digits, punctuation, NUL and bytes above 0x7F all give
  // -1.
  const std::pair<char, int> cases[] = {
      {'A', 0},   {'a', 0},  {'C', 2},   {'c', 2},     {'Z', 25},    {'z', 25},
      {'@', -1},  {'[', -1}, {'`', -1},  {'{', -1},    {'1', -1},    {':', -1},
      {'\\', -1}, {' ', -1}, {'\0', -1}, {'\x80', -1}, {'\xE1', -1},
  };
  for (const auto& [letter, drive] : cases)
    EXPECT_EQ(DriveOfLetter(letter), drive) << int(static_cast<unsigned char>(letter));
  // DriveLetter gives the upper-case letter, and DriveOfLetter maps it back to the same index.
  for (int drive = 0; drive < kDriveCount; ++drive) {
    EXPECT_EQ(DriveLetter(drive), "ABCDEFGHIJKLMNOPQRSTUVWXYZ"[drive]);
    EXPECT_EQ(DriveOfLetter(DriveLetter(drive)), drive);
  }
}

TEST(DriveTableTest, RefusesBadEntriesNamingThem) {
  test::TempTree tree;
  tree.WriteFile("file");
  const std::string root = tree.root();
  // Each refused table is paired with the text its error must quote. The causes are a missing '='
  // or path, a letter that is not a single letter, a relative, missing or file path, and a leading
  // blank, which is not trimmed. For a drive named twice, C and then c, the second entry is
  // quoted.
  const std::pair<std::string, std::string> cases[] = {
      {"C", "\"C\""},
      {"C=", "\"C=\""},
      {"1=/", "\"1=/\""},
      {"CD=/", "\"CD=/\""},
      {"C=relative/dir", "\"C=relative/dir\""},
      {"C=" + root + "/missing", "\"C=" + root + "/missing\""},
      {"C=" + root + "/file", "\"C=" + root + "/file\""},
      {"C=/;c=" + root, "\"c=" + root + "\""},
      {" C=/", "\" C=/\""},
  };
  for (const auto& [table, named] : cases) {
    std::string error;
    EXPECT_FALSE(ParseDriveTable(table, error)) << table;
    EXPECT_NE(error.find(named), std::string::npos) << table << ": " << error;
  }
}

TEST(DriveTableTest, ReadsLettersAndRealPaths) {
  test::TempTree tree;
  tree.MakeDirectory("usb");
  tree.MakeLink("link", tree.Path("usb"));
  std::string error;
  // A lower-case letter and a trailing ';' are accepted, and the link is stored as the directory
  // it points to.
  const auto roots = ParseDriveTable("c=/;D=" + tree.Path("link") + ";", error);
  ASSERT_TRUE(roots) << error;
  ASSERT_EQ(roots->size(), 2u);
  EXPECT_EQ((*roots)[0].drive, 2);
  EXPECT_EQ((*roots)[0].host_path, "/");
  EXPECT_EQ((*roots)[1].drive, 3);
  EXPECT_EQ((*roots)[1].host_path, tree.Path("usb"));

  // An empty table maps C: to "/".
  const auto unset = ParseDriveTable("", error);
  ASSERT_TRUE(unset);
  ASSERT_EQ(unset->size(), 1u);
  EXPECT_EQ((*unset)[0].drive, 2);
  EXPECT_EQ((*unset)[0].host_path, "/");
}

TEST(DriveTableTest, StartsOnTheDeepestDriveHoldingTheWorkingDirectory) {
  test::TempTree tree;
  tree.MakeDirectory("disk/Sub Dir/inner");
  const std::string table = "C=" + tree.root() + ";E=" + tree.Path("disk");
  auto file_system = test::OpenDrives(table, tree.Path("disk/Sub Dir/inner"));
  ASSERT_TRUE(file_system);
  // The working directory lies under both C: and E:; E:, the deeper root, becomes current as index
  // 4.
  EXPECT_EQ(file_system->CurrentDrive(), 4);
  // "Sub Dir" holds a blank, so it shows as its hash alias, while "inner" is only upper-cased. C:
  // keeps its root as its own current directory.
  EXPECT_EQ(file_system->CurrentDirectory(), "E:\\" + HashAlias("Sub Dir") + "\\INNER");
  EXPECT_EQ(file_system->CurrentDirectory(2), "C:\\");
}

TEST(DriveTableTest, RefusesAWorkingDirectoryOutsideEveryDrive) {
  test::TempTree tree;
  tree.MakeDirectory("disk");
  tree.MakeDirectory("elsewhere");
  std::string error;
  EXPECT_FALSE(FileSystem::Open("C=" + tree.Path("disk"), tree.Path("elsewhere"), error));
  // The error quotes the directory that lies outside.
  EXPECT_NE(error.find(tree.Path("elsewhere")), std::string::npos) << error;
  // A sibling whose name only begins like the root is outside it too.
  tree.MakeDirectory("disk2");
  EXPECT_FALSE(FileSystem::Open("C=" + tree.Path("disk"), tree.Path("disk2"), error));
}

}  // namespace
}  // namespace dos
