// Failures and races injected into the host calls of the DOS layer: what the layer does when
// the disk fails it or changes under it.
#include "platform/dos/host_faults.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>

#include "platform/dos/attributes.h"
#include "tests/platform/dos/drive_fixture.h"
#include "tests/support/scoped_faults.h"

namespace dos {
namespace {

using HostFaultsTest = DriveFixture;

// Fails every call of one kind with one errno value.
FaultHook Failing(HostCall failing, int error, std::string_view name = {}) {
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
  test::ScopedFaults faults([&](HostCall call, std::string_view name) {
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
  test::ScopedFaults faults(Failing(HostCall::Open, EACCES, ".."));
  EXPECT_EQ(fs->ChangeDirectory("..\\..\\..\\.."), Error::PathNotFound);
  EXPECT_EQ(fs->CurrentDirectory(), "C:\\A\\B\\C\\D\\E\\F\\G");
}

TEST_F(HostFaultsTest, AnUnreadableDirectoryIsAFailureNotAnEmptyListing) {
  tree.WriteFile("dir/a.txt");
  Mount("dir");
  test::ScopedFaults faults(Failing(HostCall::List, EIO));
  FindRecord record;
  const Error error = fs->FindFirst("*.*", attr::kAllEntries, record);
  EXPECT_TRUE(Failed(error));
  EXPECT_NE(error, Error::NoMoreFiles);
}

TEST_F(HostFaultsTest, AFailedUnlinkLeavesTheNameWithTheFile) {
  tree.WriteFile("a.txt");
  Mount();
  {
    test::ScopedFaults faults(Failing(HostCall::Unlink, EIO));
    EXPECT_TRUE(Failed(fs->DeleteFile("A.TXT")));
  }
  EXPECT_TRUE(tree.Exists("a.txt"));
  EXPECT_EQ(fs->DeleteFile("A.TXT"), Error::None);
}

}  // namespace
}  // namespace dos
