#include "platform/deletion/erase.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/dos/attributes.h"
#include "tests/support/bind_mount.h"
#include "tests/support/scoped_faults.h"
#include "tests/support/temp_tree.h"

namespace deletion {
namespace {

class EraseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    fs_ = dos::FileSystem::Open("C=" + tree_.root(), tree_.root(), error, seam_);
    ASSERT_TRUE(fs_) << error;
  }
  // The search's record of the one file `name`.
  dos::FindRecord Found(const char* name) {
    dos::FindRecord record;
    EXPECT_EQ(fs_->FindFirst(name, dos::attr::kAllEntries, record), dos::Error::None) << name;
    return record;
  }
  // What the file's data holds now, through a descriptor opened before it lost its name.
  static std::string DataOf(int descriptor) {
    std::string data(64, '?');
    const ssize_t got = pread(descriptor, data.data(), data.size(), 0);
    data.resize(got < 0 ? 0 : std::size_t(got));
    return data;
  }

  test::TempTree tree_;
  const std::shared_ptr<test::FaultSeam> seam_ = std::make_shared<test::FaultSeam>();
  std::unique_ptr<dos::FileSystem> fs_;
};

TEST_F(EraseTest, TheDataIsZeroedOnlyOnceItsNameIsGone) {
  tree_.WriteFile("SECRET.TXT", "secret");
  const int watcher = open(tree_.Path("SECRET.TXT").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(watcher, 0);
  const EraseOutcome outcome = EraseFoundFile(*fs_, Found("SECRET.TXT"), true, true);
  EXPECT_TRUE(outcome.Succeeded());
  EXPECT_FALSE(tree_.Exists("SECRET.TXT"));
  EXPECT_EQ(DataOf(watcher), std::string(6, '\0'));
  close(watcher);
}

// An erase the system refuses (a sticky or unwritable directory, an immutable file) must leave
// the data as it was: nothing is written before the name is gone.
TEST_F(EraseTest, ARefusedEraseLeavesTheDataWhole) {
  for (const int refusal : {EACCES, EPERM, EBUSY}) {
    SCOPED_TRACE(refusal);
    tree_.WriteFile("KEEP.TXT", "keep me");
    test::ScopedFaults faults(*seam_, [refusal](dos::HostCall call, std::string_view) {
      return call == dos::HostCall::Unlink ? refusal : 0;
    });
    const EraseOutcome outcome = EraseFoundFile(*fs_, Found("KEEP.TXT"), true, true);
    EXPECT_FALSE(outcome.erased);
    EXPECT_EQ(tree_.ReadFile("KEEP.TXT"), "keep me");
  }
}

// Data that keeps another name is not the walk's to destroy: the name goes, the data stays,
// and the erase is reported failed.
TEST_F(EraseTest, DataWithAnotherNameIsNotFilled) {
  test::TempTree outside;
  outside.WriteFile("OTHER.TXT", "shared");
  std::filesystem::create_hard_link(outside.Path("OTHER.TXT"), tree_.Path("HARD.TXT"));
  const EraseOutcome outcome = EraseFoundFile(*fs_, Found("HARD.TXT"), true, true);
  EXPECT_TRUE(outcome.erased);
  EXPECT_EQ(outcome.fill, ZeroFillResult::NotOpened);
  EXPECT_EQ(outside.ReadFile("OTHER.TXT"), "shared");
}

// A file bound over an entry (as containers bind /etc/hosts) belongs to another tree: it is
// neither filled, nor changed, nor removed.
TEST_F(EraseTest, ABindMountedFileIsNeverFilledChangedOrRemoved) {
  test::TempTree outside;
  outside.WriteFile("HOSTS", "127.0.0.1 localhost");
  tree_.WriteFile("HOSTS.TXT");
  const test::BindMount mount(outside.Path("HOSTS"), tree_.Path("HOSTS.TXT"));
  if (!mount.mounted()) GTEST_SKIP() << "no bind mount here";
  ASSERT_EQ(chmod(outside.Path("HOSTS").c_str(), 0644), 0);

  EXPECT_TRUE(dos::Failed(fs_->SetAttributes("HOSTS.TXT", dos::attr::kReadOnly)));
  for (const bool zero_fill : {true, false}) {
    EXPECT_FALSE(EraseFoundFile(*fs_, Found("HOSTS.TXT"), true, zero_fill).erased) << zero_fill;
  }
  struct stat status {};
  ASSERT_EQ(stat(outside.Path("HOSTS").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0644u);
  EXPECT_EQ(outside.ReadFile("HOSTS"), "127.0.0.1 localhost");
  EXPECT_TRUE(tree_.Exists("HOSTS.TXT"));
}

}  // namespace
}  // namespace deletion
