// What the engine's walk destroys, and what it must not: data is destroyed only together with
// its name, a mounted entry is never touched, and every failure is shown.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "platform/dos/attributes.h"
#include "tests/kraxwin/engine/engine_fixture.h"
#include "tests/support/bind_mount.h"
#include "tests/support/scoped_faults.h"

namespace kraxwin {
namespace {

using Box = OptionBox;

// The system refuses the erase (a sticky or unwritable directory, an immutable file): the file
// keeps its data, since nothing is written before its name is gone.
TEST_F(EngineTest, ARefusedEraseLeavesTheFileUnfilled) {
  c.WriteFile("Z/A.TXT", "secret");
  Mount();
  host.checked = {Box::FillWithZeroes};
  test::ScopedFaults faults(*seam, [](dos::HostCall call, std::string_view) {
    return call == dos::HostCall::Unlink ? EPERM : 0;
  });
  RunCommand("C:\\Z\\A.TXT,");
  EXPECT_EQ(host.lines, std::vector<std::string>{"C:\\Z\\A.TXT - 6 - NOT Deleted (Access denied)"});
  EXPECT_EQ(c.ReadFile("Z/A.TXT"), "secret");
}

// A file whose status cannot be read is shown not deleted, and nothing is done to it; in a
// directory large enough for its entries to be looked at ahead, on another thread.
TEST_F(EngineTest, AnUnreadableStatusIsShownNotDeleted) {
  c.WriteFile("Z/BAD.TXT", "data");
  c.WriteFile("Z/GOOD.TXT", "abc");
  for (int i = 0; i < 100; ++i)
    c.WriteFile("Z/KEEP" + std::to_string(i) + ".DAT");
  Mount();
  test::ScopedFaults faults(*seam, [](dos::HostCall call, std::string_view name) {
    return call == dos::HostCall::Stat && name == "BAD.TXT" ? EIO : 0;
  });
  RunCommand("C:\\Z\\*.TXT,");
  EXPECT_EQ(host.lines,
            (std::vector<std::string>{"C:\\Z\\BAD.TXT - NOT Deleted (Input/output error)",
                                      "C:\\Z\\GOOD.TXT - 3 - Deleted "}));
  EXPECT_EQ(c.ReadFile("Z/BAD.TXT"), "data");
  EXPECT_TRUE(c.Exists("Z/KEEP99.DAT"));
}

// A file bound over an entry (as containers bind /etc/hosts) is another tree's: neither
// filled, nor changed, nor removed.
TEST_F(EngineTest, ABindMountedFileIsNeverFilledChangedOrRemoved) {
  test::TempTree outside;
  outside.WriteFile("HOSTS", "127.0.0.1 localhost");
  ASSERT_EQ(chmod(outside.Path("HOSTS").c_str(), 0444), 0);
  c.WriteFile("Z/HOSTS");
  const test::BindMount mount(outside.Path("HOSTS"), c.Path("Z/HOSTS"));
  if (!mount.mounted()) GTEST_SKIP() << "no bind mount here";
  Mount();
  host.checked = {Box::FillWithZeroes, Box::ReadOnlyFiles, Box::HiddenSystemFiles};
  RunCommand("C:\\Z\\*.*,");
  EXPECT_EQ(host.lines,
            std::vector<std::string>{"C:\\Z\\HOSTS - 19 - NOT Deleted (Access denied)"});
  EXPECT_EQ(outside.ReadFile("HOSTS"), "127.0.0.1 localhost");
  struct stat status {};
  ASSERT_EQ(stat(outside.Path("HOSTS").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0444u);
}

// With read-only files taken, an emptied read-only directory goes too, as such a file does.
TEST_F(EngineTest, AnEmptiedReadOnlyDirectoryIsRemovedWithItsBoxChecked) {
  c.WriteFile("R/OLD/A.TXT", "abc");
  Mount();
  ASSERT_FALSE(dos::Failed(fs().SetAttributes("C:\\R\\OLD", dos::attr::kReadOnly)));
  host.checked = {Box::DeleteRecursively, Box::ReadOnlyFiles};
  RunCommand("C:\\R\\OLD,");
  EXPECT_EQ(host.lines, (std::vector<std::string>{"C:\\R\\OLD\\A.TXT - 3 - Deleted ",
                                                  "C:\\R\\OLD - Dir. Deleted"}));
  EXPECT_FALSE(c.Exists("R/OLD"));
}

// "Stop !" on the first drive of an entry taken across drives ends the run: the next drive is
// not begun.
TEST_F(EngineTest, AStopOnOneDriveIsNotCarriedOnToTheNext) {
  c.WriteFile("A.TMP", "abc");
  c.WriteFile("B.TMP", "abc");
  d.WriteFile("C.TMP", "abc");
  Mount();
  state.selected_drives[2] = state.selected_drives[3] = true;
  host.checked = {Box::DeleteRecursively, Box::AcrossPartitions};
  host.stop_at_poll = 2;  // before B.TMP
  RunCommand("\\*.TMP,");
  EXPECT_TRUE(state.cancelled);
  EXPECT_TRUE(d.Exists("C.TMP"));
  EXPECT_EQ(host.lines.size(), 1u);
}

// The boxes are taken when the run starts: a box changed during the run (by a screen reader,
// say, while a question is open) changes nothing of it.
TEST_F(EngineTest, BoxesChangedDuringARunChangeNothingOfIt) {
  c.WriteFile("Z/A.TXT", "abc");
  c.WriteFile("Z/B.TXT", "abc");
  Mount();
  host.checked = {Box::ConfirmFiles, Box::FillWithZeroes};
  host.answers = {Answer::Yes, Answer::Yes};
  host.on_question = [this](std::string_view) { host.checked.clear(); };
  RunCommand("C:\\Z\\*.TXT,");
  EXPECT_EQ(host.lines,
            (std::vector<std::string>{"C:\\Z\\A.TXT - 3 - Erased ", "C:\\Z\\B.TXT - 3 - Erased "}));
  EXPECT_EQ(host.dialogs.size(), 2u);
}

// No depth may crash the walk: a tree deeper than the stack of a recursive walk allowed is
// listed and then deleted whole, with its totals.
TEST_F(EngineTest, ATreeOfAnyDepthIsWalkedWithoutCrashing) {
  constexpr int kLevels = 25000;
  // In memory where that can be had: on a disk, removing so many levels takes minutes.
  const bool in_memory = mount("kraxwin-test", c.root().c_str(), "tmpfs", 0, nullptr) == 0;
  int directory = open(c.root().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(mkdirat(directory, "TOP", 0755), 0);
  for (int level = 0; level <= kLevels; ++level) {
    const int below = openat(directory, level == 0 ? "TOP" : "D", O_RDONLY | O_DIRECTORY);
    close(directory);
    directory = below;
    if (level < kLevels) {
      ASSERT_EQ(mkdirat(directory, "D", 0755), 0) << level;
    }
  }
  close(openat(directory, "X.TXT", O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
  close(directory);
  Mount();
  host.checked = {Box::DeleteRecursively};
  RunCommand("C:\\TOP\\X.TXT,", true);
  EXPECT_EQ(host.totals_text, "1 Files, 0 Directories, 0 Bytes");
  host.lines.clear();
  RunCommand("C:\\TOP\\*.*,");
  EXPECT_EQ(host.totals_text, "1 Files, " + std::to_string(kLevels) + " Directories, " +
                                  std::to_string(kLevels * 2048) + " Bytes");
  EXPECT_EQ(Left(c, "TOP"), std::vector<std::string>{});
  EXPECT_EQ(fs().CurrentDirectory(), "C:\\");
  if (in_memory) umount2(c.root().c_str(), MNT_DETACH);
}

}  // namespace
}  // namespace kraxwin
