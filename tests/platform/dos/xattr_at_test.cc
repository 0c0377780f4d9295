/*
 * Checks GetXattrAt over each XattrRoute. SetUp skips routes the host cannot offer and hosts
 * without user attributes, then tags a file and a directory and opens their parent. Every read
 * goes through that descriptor using the test's route. The one test reads both entries, a link, a
 * missing name and a too-small buffer, then confirms the working directory did not move.
 */
#include "platform/dos/xattr_at.h"

#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <string>

#include "platform/dos/unique_fd.h"
#include "tests/support/temp_tree.h"

namespace dos {
namespace {

std::string WorkingDirectory() {
  char path[PATH_MAX];
  return getcwd(path, sizeof path) ? path : "<unreadable>";
}

// Every route reads the entry itself, never what a link points to, and leaves the working
// directory where it was.
class XattrAtTest : public ::testing::TestWithParam<XattrRoute> {
 protected:
  void SetUp() override {
    if ((GetParam() == XattrRoute::Syscall && BestXattrRoute() != XattrRoute::Syscall) ||
        (GetParam() == XattrRoute::ProcPath && access("/proc/self/fd", X_OK) != 0)) {
      GTEST_SKIP() << "this route is not offered here";
    }
    tree.WriteFile("dir/file");
    tree.MakeDirectory("dir/sub");
    tree.MakeLink("dir/link", tree.Path("dir/file"));
    for (const char* entry : {"dir/file", "dir/sub"}) {
      // Stores seven bytes of the path as the value, so "dir/file" is kept as "dir/fil" and
      // "dir/sub" whole.
      if (setxattr(tree.Path(entry).c_str(), "user.test", entry, 7, 0) != 0) {
        GTEST_SKIP() << "no user extended attributes here";
      }
    }
    directory.Reset(open(tree.Path("dir").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    ASSERT_TRUE(directory.valid());
  }
  std::string Read(const char* name) {
    char value[16];
    const ssize_t length =
        GetXattrAt(directory.get(), name, "user.test", value, sizeof value, GetParam());
    return length < 0 ? "<none>" : std::string(value, std::size_t(length));
  }

  test::TempTree tree;
  UniqueFd directory;
};

TEST_P(XattrAtTest, ReadsTheEntryItselfRelativeToTheDirectory) {
  const std::string working = WorkingDirectory();
  EXPECT_EQ(Read("file"), "dir/fil");
  EXPECT_EQ(Read("sub"), "dir/sub");
  // The link itself carries no attribute; following it to the file would have given "dir/fil".
  EXPECT_EQ(Read("link"), "<none>");
  EXPECT_EQ(Read("missing"), "<none>");
  EXPECT_EQ(errno, ENOENT);
  char small[2];
  // Two bytes cannot hold the seven-byte value, so the read fails with ERANGE.
  EXPECT_EQ(GetXattrAt(directory.get(), "file", "user.test", small, sizeof small, GetParam()), -1);
  EXPECT_EQ(errno, ERANGE);
  EXPECT_EQ(WorkingDirectory(), working);
}

INSTANTIATE_TEST_SUITE_P(Routes, XattrAtTest,
                         ::testing::Values(XattrRoute::Syscall, XattrRoute::ProcPath,
                                           XattrRoute::OpenEntry),
                         [](const auto& route) {
                           // Gives each instance a readable name in the test output.
                           switch (route.param) {
                             case XattrRoute::Syscall:
                               return "Syscall";
                             case XattrRoute::ProcPath:
                               return "ProcPath";
                             case XattrRoute::OpenEntry:
                               break;
                           }
                           return "OpenEntry";
                         });

}  // namespace
}  // namespace dos
