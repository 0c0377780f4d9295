#include "platform/deletion/zero_fill.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "tests/support/scoped_faults.h"
#include "tests/support/temp_tree.h"
#include "tests/support/tree_drives.h"

namespace deletion {
namespace {

class ZeroFillTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs_ = test::MountTree(tree_, "", seam_);
    ASSERT_TRUE(fs_);
  }
  // Opens the file and fills it while it keeps its one name: refused when the data has
  // another name too, or the file cannot be opened for writing.
  ZeroFillResult Fill(std::string_view name) {
    dos::File file;
    if (dos::Failed(fs_->OpenForWriting(name, file))) return ZeroFillResult::NotOpened;
    return ZeroFile(file, 2);
  }

  test::TempTree tree_;
  const std::shared_ptr<test::FaultSeam> seam_ = std::make_shared<test::FaultSeam>();
  std::unique_ptr<dos::FileSystem> fs_;
};

TEST_F(ZeroFillTest, OverwritesTheWholeFileInPlace) {
  const std::size_t size = 3 * 1024 * 1024 + 5;  // several blocks and a part of one
  tree_.WriteFile("BIG.DAT", std::string(size, 'x'));
  tree_.WriteFile("EMPTY.DAT");
  EXPECT_EQ(Fill("BIG.DAT"), ZeroFillResult::Zeroed);
  EXPECT_EQ(tree_.ReadFile("BIG.DAT"), std::string(size, '\0'));
  EXPECT_EQ(Fill("EMPTY.DAT"), ZeroFillResult::Zeroed);
  EXPECT_EQ(Fill("NONE.DAT"), ZeroFillResult::NotOpened);
}

// Holes already read as zeroes: only the written extents are overwritten, and the file takes
// no more room on the disk than it did.
TEST_F(ZeroFillTest, ASparseFileKeepsItsHoles) {
  constexpr off_t kSize = 64 << 20;
  constexpr off_t kSecondExtent = 40 << 20;
  const std::string data(8192, 'x');
  const std::string host = tree_.Path("SPARSE.DAT");
  {
    std::ofstream file(host, std::ios::binary);
    file.write(data.data(), std::streamsize(data.size()));
    file.seekp(kSecondExtent);
    file.write(data.data(), std::streamsize(data.size()));
  }
  ASSERT_EQ(truncate(host.c_str(), kSize), 0);
  struct stat before {};
  ASSERT_EQ(stat(host.c_str(), &before), 0);

  EXPECT_EQ(Fill("SPARSE.DAT"), ZeroFillResult::Zeroed);
  struct stat after {};
  ASSERT_EQ(stat(host.c_str(), &after), 0);
  EXPECT_EQ(after.st_size, kSize);
  EXPECT_LE(after.st_blocks, before.st_blocks);
  const std::string content = tree_.ReadFile("SPARSE.DAT");
  EXPECT_EQ(content.find_first_not_of('\0'), std::string::npos);
}

TEST_F(ZeroFillTest, RefusesLinksAndSharedData) {
  test::TempTree outside;
  outside.WriteFile("TARGET.TXT", "data");
  tree_.MakeLink("LINK.TXT", outside.Path("TARGET.TXT"));
  std::filesystem::create_hard_link(outside.Path("TARGET.TXT"), tree_.Path("HARD.TXT"));
  tree_.MakeDirectory("DIR");
  for (const char* name : {"LINK.TXT", "HARD.TXT", "DIR"}) {
    EXPECT_EQ(Fill(name), ZeroFillResult::NotOpened) << name;
  }
  EXPECT_EQ(outside.ReadFile("TARGET.TXT"), "data");
  dos::File closed;
  EXPECT_EQ(ZeroFile(closed, 2), ZeroFillResult::NotOpened);
}

// A zero fill succeeds only when every byte reached the device: a failed write, flush or close
// is a failed fill.
TEST_F(ZeroFillTest, AZeroFillFailsWithAnyOfItsCalls) {
  const std::pair<dos::HostCall, ZeroFillResult> cases[] = {
      {dos::HostCall::Write, ZeroFillResult::WriteFailed},
      {dos::HostCall::Flush, ZeroFillResult::CloseFailed},
      {dos::HostCall::Close, ZeroFillResult::CloseFailed},
  };
  tree_.WriteFile("data.bin", "secret");
  for (const auto& [call, result] : cases) {
    // Named again for the lambda: clang before 16 cannot capture a structured binding.
    test::ScopedFaults faults(*seam_, [call = call](dos::HostCall made, std::string_view) {
      return made != call ? 0 : call == dos::HostCall::Write ? ENOSPC : EIO;
    });
    EXPECT_EQ(Fill("DATA.BIN"), result) << int(call);
  }
  EXPECT_EQ(Fill("DATA.BIN"), ZeroFillResult::Zeroed);
}

}  // namespace
}  // namespace deletion
