// Failures and races injected into the host calls of the DOS layer: what the layer does when
// the disk fails it or changes under it.
#include "platform/dos/host_calls.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "platform/dos/attributes.h"
#include "platform/dos/search.h"
#include "tests/platform/dos/drive_fixture.h"
#include "tests/support/scoped_faults.h"

namespace dos {
namespace {

using HostFaultsTest = DriveFixture;

// Fails every call of one kind with one errno value.
test::FaultHook Failing(HostCall failing, int error, std::string_view name = {}) {
  return [=](HostCall call, std::string_view called) {
    return call == failing && (name.empty() || called == name) ? error : 0;
  };
}

// The directory was checked under its name, then swapped for a link to a directory outside
// just before it is opened: the descent refuses what the open found.
TEST_F(HostFaultsTest, ADirectorySwappedBetweenItsCheckAndItsOpeningIsNotEntered) {
  tree.WriteFile("disk/sub/f.txt");
  tree.WriteFile("outside/f.txt", "victim");
  Mount("disk");
  bool swapped = false;
  test::ScopedFaults faults(*seam, [&](HostCall call, std::string_view name) {
    if (call == HostCall::Open && name == "sub" && !swapped) {
      swapped = std::rename(tree.Path("disk/sub").c_str(), tree.Path("disk/moved").c_str()) == 0;
      tree.MakeDirectory("disk/sub");  // another directory under the same name
    }
    return 0;
  });
  EXPECT_EQ(fs->EnterSubdirectory("SUB"), Error::PathNotFound);
  EXPECT_TRUE(swapped);
  EXPECT_EQ(fs->CurrentDirectory(), "C:\\DISK");
  EXPECT_EQ(tree.ReadFile("outside/f.txt"), "victim");
}

// Far above the current directory the descriptors were closed: going up there reopens them
// through "..", which the host refuses here. The layer stays where it is rather than guess.
TEST_F(HostFaultsTest, ARefusedParentKeepsTheCurrentDirectory) {
  tree.MakeDirectory("a/b/c/d/e/f/g");
  Mount("a/b/c/d/e/f/g");
  test::ScopedFaults faults(*seam, Failing(HostCall::Open, EACCES, ".."));
  EXPECT_EQ(fs->ChangeDirectory("..\\..\\..\\.."), Error::PathNotFound);
  EXPECT_EQ(fs->CurrentDirectory(), "C:\\A\\B\\C\\D\\E\\F\\G");
}

TEST_F(HostFaultsTest, AnUnreadableDirectoryIsAFailureNotAnEmptyListing) {
  tree.WriteFile("dir/a.txt");
  Mount("dir");
  test::ScopedFaults faults(*seam, Failing(HostCall::List, EIO));
  FindRecord record;
  const Error error = fs->FindFirst("*.*", attr::kAllEntries, record);
  EXPECT_TRUE(Failed(error));
  EXPECT_NE(error, Error::NoMoreFiles);
}

TEST_F(HostFaultsTest, AFailedUnlinkLeavesTheNameWithTheFile) {
  tree.WriteFile("a.txt");
  Mount();
  {
    test::ScopedFaults faults(*seam, Failing(HostCall::Unlink, EIO));
    EXPECT_TRUE(Failed(fs->DeleteFile("A.TXT")));
  }
  EXPECT_TRUE(tree.Exists("a.txt"));
  EXPECT_EQ(fs->DeleteFile("A.TXT"), Error::None);
}

// A search of every file, stepped by hand, each result counted.
class CountedListing {
 public:
  explicit CountedListing(FileSystem& fs) : fs_(fs), error_(fs.FindFirst("*.*", 0, record_)) {}
  bool Going() const { return !Failed(error_) || error_ == Error::ReadFault; }
  void Step() {
    if (!Going()) return;
    ++results[error_];
    error_ = fs_.FindNext(record_);
  }

  std::map<Error, int> results;

 private:
  FileSystem& fs_;
  FindRecord record_;
  Error error_;
};

// Two file systems in one process, each with its own seam, over large directories whose looks
// the one look-ahead thread serves in turn: each seam sees its own file system's calls only.
TEST_F(HostFaultsTest, EachFileSystemMakesItsCallsThroughItsOwnSeam) {
  for (int i = 0; i < 100; ++i) {
    tree.WriteFile("a/a" + std::to_string(i));
    tree.WriteFile("b/b" + std::to_string(i));
  }
  Mount("a");
  const auto other_seam = std::make_shared<test::FaultSeam>();
  const std::unique_ptr<FileSystem> other = test::MountTree(tree, "b", other_seam);
  ASSERT_TRUE(other);
  std::mutex mutex;
  std::set<char> seen_by_seam;
  std::set<char> seen_by_other_seam;
  const auto seeing = [&mutex](std::set<char>& seen, int error) {
    return [&mutex, &seen, error](HostCall call, std::string_view name) {
      const std::lock_guard lock(mutex);
      if (call == HostCall::Stat) seen.insert(name.front());
      return call == HostCall::Stat ? error : 0;
    };
  };
  test::ScopedFaults faults(*seam, seeing(seen_by_seam, EIO));
  test::ScopedFaults other_faults(*other_seam, seeing(seen_by_other_seam, 0));
  // The two searches step by step, one after the other.
  CountedListing listing(*fs);
  CountedListing other_listing(*other);
  while (listing.Going() || other_listing.Going()) {
    listing.Step();
    other_listing.Step();
  }
  EXPECT_EQ(listing.results, (std::map<Error, int>{{Error::ReadFault, 100}}));
  EXPECT_EQ(other_listing.results, (std::map<Error, int>{{Error::None, 100}}));
  EXPECT_EQ(seen_by_seam, std::set<char>{'a'});
  EXPECT_EQ(seen_by_other_seam, std::set<char>{'b'});
}

// What a file system opened keeps its host calls: a search that outlives the file system, and
// the test's own hold on the seam, goes on making its calls, the look-ahead thread's included,
// through that seam.
TEST_F(HostFaultsTest, ASearchOutlivingItsFileSystemKeepsItsSeam) {
  for (int i = 0; i < 100; ++i)
    tree.WriteFile("big/f" + std::to_string(i));
  std::atomic<int> looks{0};
  auto own_seam = std::make_shared<test::FaultSeam>();
  own_seam->Set([&looks](HostCall call, std::string_view) {
    if (call == HostCall::Stat) ++looks;
    return 0;
  });
  std::unique_ptr<FileSystem> file_system = test::MountTree(tree, "big", own_seam);
  ASSERT_TRUE(file_system);
  own_seam.reset();
  FindRecord record;
  ASSERT_EQ(file_system->FindFirst("*.*", 0, record), Error::None);
  file_system.reset();
  int found = 1;
  while (!Failed(record.search->Next(record)))
    ++found;
  EXPECT_EQ(found, 100);
  EXPECT_GE(looks, 100);
}

}  // namespace
}  // namespace dos
