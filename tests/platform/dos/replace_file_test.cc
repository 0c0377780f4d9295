/*
 * Checks that WriteBesideAndRename, given a directory descriptor, a name, content, a mode and
 * whether it may replace, puts new content in place only once it is complete. One table of cases
 * runs through a single loop, each in a fresh TempTree, with a fault seam that can make one host
 * call fail with EIO. After every case the directory must hold only the target and never the
 * FileBeside name. A second test checks that the requested mode survives a narrow umask, and that
 * a directory removed while open gives PathNotFound.
 */
#include "platform/dos/replace_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/dos/host_calls.h"
#include "platform/dos/unique_fd.h"
#include "tests/support/scoped_faults.h"
#include "tests/support/temp_tree.h"

namespace dos {
namespace {

// krax's KRAX.CFG and kraxwin's WIN.INI are written this way: whatever fails, the old file
// stays whole and no new file is left beside it.
TEST(WriteBesideAndRename, TheOldFileStaysWholeUntilTheNewOneIsComplete) {
  // One row per situation: before and held_by_directory set up what already sits at KRAX.CFG,
  // replacing says whether an existing file may be overwritten, and fault names the host call made
  // to fail.
  struct Case {
    const char* what;
    const char* before;  // the old file's content; nullptr: none
    bool held_by_directory;
    bool replacing;
    std::optional<HostCall> fault;
    Error expected;
  };
  const Case cases[] = {
      {"replaced", "old", false, true, std::nullopt, Error::None},
      {"made", nullptr, false, false, std::nullopt, Error::None},
      {"made where it may replace", nullptr, false, true, std::nullopt, Error::None},
      {"an entry that came meanwhile is kept", "came", false, false, std::nullopt,
       Error::AccessDenied},
      {"a directory holds the name", nullptr, true, true, std::nullopt, Error::WriteFault},
      {"the write fails", "old", false, true, HostCall::Write, Error::WriteFault},
      {"the flush fails", "old", false, true, HostCall::Flush, Error::WriteFault},
      {"the close fails", "old", false, true, HostCall::Close, Error::WriteFault},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    ::test::TempTree tree;
    if (test.before) {
      tree.WriteFile("KRAX.CFG", test.before);
      // Given the mode the write asks for, so the 0640 check after a replacement passes whether
      // the new file takes the requested mode or the old file's.
      chmod(tree.Path("KRAX.CFG").c_str(), 0640);
    }
    if (test.held_by_directory) tree.MakeDirectory("KRAX.CFG");
    const UniqueFd directory(open(tree.root().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    ASSERT_TRUE(directory.valid());
    const auto seam = std::make_shared<::test::FaultSeam>();
    const ::test::ScopedFaults faults(*seam, [&](HostCall call, std::string_view) {
      // EIO only for the row's chosen call; 0 for every other call, and for all calls when the row
      // has no fault.
      return test.fault && call == *test.fault ? EIO : 0;
    });
    const Error error =
        WriteBesideAndRename(directory.get(), "KRAX.CFG", "RVZ\r\n", 0640, test.replacing, seam);
    EXPECT_EQ(error, test.expected);
    if (test.expected == Error::None) {
      EXPECT_EQ(tree.ReadFile("KRAX.CFG"), "RVZ\r\n");
      struct stat status {};
      ASSERT_EQ(stat(tree.Path("KRAX.CFG").c_str(), &status), 0);
      EXPECT_EQ(status.st_mode & 07777, 0640u);
    } else if (test.before) {
      EXPECT_EQ(tree.ReadFile("KRAX.CFG"), test.before);
    }
    EXPECT_TRUE(std::filesystem::is_directory(tree.Path("KRAX.CFG")) == test.held_by_directory);
    EXPECT_FALSE(tree.Exists(FileBeside("KRAX.CFG")));
    // Every case leaves a file or a directory at KRAX.CFG, so a count of one also rules out a
    // leftover under any other name.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tree.root()), {}), 1);
  }
}

// The mode asked for, not the umask's narrowing of it; and a directory that takes no new file
// (here one removed while open) gets nothing.
TEST(WriteBesideAndRename, KeepsTheModeAndMakesNothingWhereNoFileCanBeMade) {
  ::test::TempTree tree;
  tree.MakeDirectory("gone");
  // A plain create would narrow 0664 to 0600 under this mask, so reading back 0664 shows the mode
  // is applied as asked.
  const mode_t old_mask = umask(077);
  {
    const UniqueFd directory(open(tree.root().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    EXPECT_EQ(WriteBesideAndRename(directory.get(), "WIN.INI", "[Krax]\n", 0664, false),
              Error::None);
  }
  umask(old_mask);
  struct stat status {};
  ASSERT_EQ(stat(tree.Path("WIN.INI").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0664u);

  const UniqueFd gone(open(tree.Path("gone").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // The descriptor stays open after rmdir, so it names a directory that can take no new entry.
  ASSERT_EQ(rmdir(tree.Path("gone").c_str()), 0);
  EXPECT_EQ(WriteBesideAndRename(gone.get(), "WIN.INI", "x", 0644, true), Error::PathNotFound);
}

}  // namespace
}  // namespace dos
