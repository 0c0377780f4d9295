// The layer keeps a walk inside its tree: links are never followed, names are checked against
// what a search saw, ".." returns where the walk came from, and depth and width stay bounded.
#include <dirent.h>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <set>
#include <thread>
#include <tuple>

#include "platform/dos/attributes.h"
#include "platform/dos/short_name.h"
#include "tests/platform/dos/drive_fixture.h"

namespace dos {
namespace {

using SafetyTest = DriveFixture;

// Counts the entries of /proc/self/fd, which include "." and ".." and the descriptor this listing
// holds; callers only compare two counts, so that fixed offset cancels.
int OpenDescriptors() {
  int count = 0;
  DIR* fds = opendir("/proc/self/fd");
  while (readdir(fds) != nullptr)
    ++count;
  closedir(fds);
  return count;
}

// An ASSERT inside a helper returns only from the helper, so a failed rename is reported but the
// calling test carries on.
void Rename(const test::TempTree& tree, std::string_view from, std::string_view to) {
  ASSERT_EQ(std::rename(tree.Path(from).c_str(), tree.Path(to).c_str()), 0);
}

TEST_F(SafetyTest, ADirectorySwappedForALinkBeforeTheDescentIsNotEntered) {
  tree.WriteFile("disk/a/sub/f.txt");
  tree.WriteFile("outside/f.txt", "victim");
  Mount("disk/a");
  FindRecord record;
  // The record keeps what the search saw of SUB, which the later calls must still match.
  ASSERT_EQ(fs->FindFirst("SUB", attr::kDirectory, record), Error::None);

  Rename(tree, "disk/a/sub", "disk/a/moved");
  tree.MakeLink("disk/a/sub", tree.Path("outside"));
  // Neither entering nor deleting follows the link, and the walk stays at C:\DISK\A, where Mount's
  // argument put it.
  EXPECT_EQ(fs->EnterSubdirectory(record.name), Error::PathNotFound);
  EXPECT_EQ(fs->DeleteFile(record.name), Error::FileNotFound);
  EXPECT_EQ(fs->CurrentDirectory(), "C:\\DISK\\A");

  // Another directory under the same name is not the one the search found either.
  ASSERT_EQ(unlink(tree.Path("disk/a/sub").c_str()), 0);
  tree.MakeDirectory("disk/a/sub");
  EXPECT_EQ(fs->EnterSubdirectory(record.name), Error::PathNotFound);
  // None of the refused calls touched the directory outside the mounted tree.
  EXPECT_EQ(tree.ReadFile("outside/f.txt"), "victim");
}

TEST_F(SafetyTest, AFileSwappedInWhileBeingCreatedAgainIsNotTruncated) {
  tree.WriteFile("data.txt");
  tree.WriteFile("spare", "precious");
  Mount();
  std::uint8_t attributes = 0;
  ASSERT_EQ(fs->GetAttributes("DATA.TXT", attributes), Error::None);  // what DATA.TXT names
  // Another thread keeps exchanging the two files while CreateFile checks and opens the name.
  std::atomic<bool> done = false;
  // RENAME_EXCHANGE swaps both names in one step, so at every moment each name holds one of the
  // two files.
  std::thread swapper([&] {
    const int root = open(tree.root().c_str(), O_RDONLY | O_DIRECTORY);
    while (!done)
      renameat2(root, "data.txt", root, "spare", RENAME_EXCHANGE);
    close(root);
  });
  for (int attempt = 0; attempt < 20000; ++attempt) {
    File file;
    std::ignore = fs->CreateFile("DATA.TXT", file);  // the race decides; "spare" must stay whole
  }
  done = true;
  swapper.join();
  // One file must still hold "precious" and the other be empty, whichever name each ended under; a
  // truncated spare would leave less.
  const std::string precious = tree.ReadFile("data.txt") + tree.ReadFile("spare");
  EXPECT_EQ(precious, "precious");
}

TEST_F(SafetyTest, AParentSwappedForALinkDuringTheWalkIsNotFollowed) {
  tree.WriteFile("disk/a/sub/f.txt");
  tree.WriteFile("disk/a/sibling.txt");
  tree.WriteFile("outside/f.txt", "victim");
  tree.WriteFile("outside/sibling.txt", "victim");
  Mount("disk/a");
  ASSERT_EQ(fs->EnterSubdirectory("SUB"), Error::None);

  Rename(tree, "disk/a", "disk/moved");
  tree.MakeLink("disk/a", tree.Path("outside"));
  // The file goes from the moved tree, the directory the walk stands in, not from the link's
  // target now at disk/a.
  EXPECT_EQ(fs->DeleteFile("F.TXT"), Error::None);
  EXPECT_FALSE(tree.Exists("disk/moved/sub/f.txt"));
  // ".." returns to the directory the walk came from, now disk/moved, rather than to what the name
  // disk/a leads to.
  ASSERT_EQ(fs->ChangeDirectory(".."), Error::None);
  EXPECT_EQ(fs->DeleteFile("SIBLING.TXT"), Error::None);
  EXPECT_FALSE(tree.Exists("disk/moved/sibling.txt"));
  EXPECT_EQ(tree.ReadFile("outside/f.txt"), "victim");
  EXPECT_EQ(tree.ReadFile("outside/sibling.txt"), "victim");
}

TEST_F(SafetyTest, AWalkMovedAwayFromItsParentStopsOnTheWayUp) {
  tree.MakeDirectory("disk/1/2/3/4/5/6/7");
  tree.MakeDirectory("disk/elsewhere");
  Mount("disk");
  for (const char* name : {"1", "2", "3", "4", "5", "6", "7"}) {
    ASSERT_EQ(fs->EnterSubdirectory(name), Error::None);
  }
  // Level 2's descriptor was closed long ago; the walk's directory now lies elsewhere.
  Rename(tree, "disk/1/2/3", "disk/elsewhere/3");
  // Four steps up go 7 to 6 to 5 to 4 to 3, all inside the part that moved together.
  for (int up = 0; up < 4; ++up)
    ASSERT_EQ(fs->ChangeDirectory(".."), Error::None);
  EXPECT_EQ(fs->CurrentDirectory(), "C:\\DISK\\1\\2\\3");
  // From 3 the way up no longer leads to 2, so the step fails and the walk stays where it was.
  EXPECT_EQ(fs->ChangeDirectory(".."), Error::PathNotFound);
  EXPECT_EQ(fs->CurrentDirectory(), "C:\\DISK\\1\\2\\3");
  EXPECT_EQ(fs->ChangeDirectory("\\DISK\\1\\2"), Error::None);  // a fresh path still works
}

TEST_F(SafetyTest, AThousandLevelsKeepOnlyAFewDescriptors) {
  constexpr int kDepth = 1000;
  {
    // Each level is made and opened relative to the one before, whose descriptor is then closed,
    // so building holds one descriptor at a time whatever the depth.
    int parent = open(tree.root().c_str(), O_RDONLY | O_DIRECTORY);
    for (int level = 0; level < kDepth; ++level) {
      ASSERT_EQ(mkdirat(parent, "d", 0755), 0);
      const int child = openat(parent, "d", O_RDONLY | O_DIRECTORY);
      close(parent);
      parent = child;
    }
    close(openat(parent, "leaf.txt", O_WRONLY | O_CREAT, 0644));
    close(parent);
  }
  Mount();
  const int before = OpenDescriptors();
  int most = before;
  for (int level = 0; level < kDepth; ++level) {
    ASSERT_EQ(fs->EnterSubdirectory("D"), Error::None) << level;
    FindRecord record;
    ASSERT_EQ(fs->FindFirst("*.*", attr::kAllEntries, record), Error::None);
    most = std::max(most, OpenDescriptors());
  }
  // At most eight descriptors beyond the start at any depth, so neither the walk nor its searches
  // may keep one per level.
  EXPECT_LE(most - before, 8);
  // "C:" plus "\D" for each level: 2 + 2 × 1000 = 2002 characters.
  EXPECT_EQ(fs->CurrentDirectory().size(), 2u + 2 * kDepth);
  EXPECT_EQ(fs->DeleteFile("LEAF.TXT"), Error::None);
  for (int level = 0; level < kDepth; ++level) {
    ASSERT_EQ(fs->ChangeDirectory(".."), Error::None) << level;
  }
  EXPECT_EQ(fs->CurrentDirectory(), "C:\\");
  // Back at the root, everything the walk and its searches opened is closed again.
  EXPECT_EQ(OpenDescriptors(), before);
}

TEST_F(SafetyTest, ASearchFarFromTheCurrentDirectoryListsItsDirectory) {
  tree.WriteFile("a/a.txt");
  tree.WriteFile("a/b/b.txt");
  tree.MakeDirectory("a/b/c/d/e/f");
  Mount("a/b/c/d/e/f");
  // Attributes 0 lists plain files only, so directory B does not appear beside A.TXT.
  EXPECT_EQ(Find("C:\\A\\*.*", 0), (std::vector<std::string>{"A.TXT"}));
  // Four steps up from F pass E, D and C to reach B, whose only plain file is B.TXT.
  EXPECT_EQ(Find("..\\..\\..\\..\\*.*", 0), (std::vector<std::string>{"B.TXT"}));

  // A search of the current directory that the walk left far below says so, and goes on once
  // the walk is back.
  ASSERT_EQ(fs->ChangeDirectory("\\A"), Error::None);
  FindRecord record;
  ASSERT_EQ(fs->FindFirst("*.*", attr::kAllEntries, record), Error::None);
  ASSERT_EQ(fs->ChangeDirectory("B\\C\\D\\E\\F"), Error::None);
  EXPECT_EQ(fs->FindNext(record), Error::PathNotFound);
  ASSERT_EQ(fs->ChangeDirectory("\\A"), Error::None);
  // Once the walk is back in \A, the search resumes where it stopped and its next entry is "..".
  ASSERT_EQ(fs->FindNext(record), Error::None);
  EXPECT_EQ(record.name, "..");
}

TEST_F(SafetyTest, AHundredThousandEntriesEachGetTheirOwnName) {
  constexpr int kEntries = 100000;
  tree.MakeDirectory("wide");
  {
    const int directory = open(tree.Path("wide").c_str(), O_RDONLY | O_DIRECTORY);
    char name[32];
    for (int i = 0; i < kEntries; ++i) {
      // All names share the prefix "entry-number-", so any short name built from a leading part
      // alone would collide.
      std::snprintf(name, sizeof name, "entry-number-%06d.data", i);
      close(openat(directory, name, O_WRONLY | O_CREAT, 0644));
    }
    close(directory);
  }
  Mount("wide");
  std::set<std::string> names;
  FindRecord record;
  for (Error error = fs->FindFirst("*.*", 0, record); !Failed(error);
       error = fs->FindNext(record)) {
    names.insert(record.name);
  }
  // A set keeps only distinct names, so a size of 100000 proves no two entries were listed under
  // one alias.
  EXPECT_EQ(names.size(), std::size_t(kEntries));
  const std::string last = HashAlias("entry-number-099999.data", 0);
  EXPECT_TRUE(names.contains(last));
  // The alias the listing showed for the last entry is enough to delete the long-named file.
  EXPECT_EQ(fs->DeleteFile(last), Error::None);
  EXPECT_FALSE(tree.Exists("wide/entry-number-099999.data"));
}

// Mounts a file system on a directory of the tree for the test's length.
class MountPointTest : public DriveFixture {
 protected:
  void TearDown() override {
    // MNT_DETACH unmounts lazily, so teardown succeeds even while something still uses the mount.
    if (!mounted_.empty()) umount2(mounted_.c_str(), MNT_DETACH);
  }
  // Returns false where mounting is not permitted, letting the test skip; mounted_ is set only
  // after success, so TearDown unmounts only what this fixture mounted.
  bool MountOn(std::string_view relative, const char* source, const char* type,
               unsigned long flags) {
    tree.MakeDirectory(relative);
    if (mount(source, tree.Path(relative).c_str(), type, flags, nullptr) != 0) return false;
    mounted_ = tree.Path(relative);
    return true;
  }
  std::string mounted_;
};

TEST_F(MountPointTest, AWalkDoesNotEnterAnotherFileSystemButAUserPathMay) {
  if (!MountOn("disk/mnt", "tmpfs", "tmpfs", 0)) GTEST_SKIP() << "cannot mount here";
  Mount("disk");
  // A walk step into the mount point is refused with AccessDenied and leaves the walk in place.
  EXPECT_EQ(fs->EnterSubdirectory("MNT"), Error::AccessDenied);
  EXPECT_EQ(fs->CurrentDirectory(), "C:\\DISK");
  // A path given by the user may cross into the mounted tmpfs, and ".." then leads back to
  // C:\DISK.
  EXPECT_EQ(fs->ChangeDirectory("MNT"), Error::None);
  EXPECT_EQ(fs->ChangeDirectory(".."), Error::None);
  EXPECT_EQ(fs->CurrentDirectory(), "C:\\DISK");
}

TEST_F(MountPointTest, ABindMountOnTheSameDeviceIsAMountPointToo) {
  tree.MakeDirectory("source");
  if (!MountOn("disk/bound", tree.Path("source").c_str(), nullptr, MS_BIND)) {
    GTEST_SKIP() << "cannot mount here";
  }
  Mount("disk");
  // The bound directory lies on the same device as its parent yet is still refused, so mount
  // points are not told apart by device alone.
  EXPECT_EQ(fs->EnterSubdirectory("BOUND"), Error::AccessDenied);
}

TEST_F(MountPointTest, WithoutExtendedAttributesOnlyWhatNeedsNoneCanBeSet) {
  // Mounted before the files are written, so both land on the ramfs, which offers no extended
  // attributes.
  if (!MountOn("disk", "ramfs", "ramfs", 0)) GTEST_SKIP() << "cannot mount here";
  tree.WriteFile("disk/file.txt");
  tree.WriteFile("disk/.profile");
  Mount("disk");
  std::uint8_t attributes = 0;
  // The leading-dot name has no plain short form; only its alias finds it.
  ASSERT_EQ(fs->GetAttributes(".PROFILE", attributes), Error::FileNotFound);
  ASSERT_EQ(fs->GetAttributes(HashAlias(".profile", 0), attributes), Error::None);
  // Reported as hidden and archive, even though nothing on this file system can store either bit.
  EXPECT_EQ(attributes, attr::kHidden | attr::kArchive);
  // Hidden would need an extended attribute and is refused; archive and read-only are accepted and
  // read back.
  EXPECT_EQ(fs->SetAttributes("FILE.TXT", attr::kHidden), Error::AccessDenied);
  EXPECT_EQ(fs->SetAttributes("FILE.TXT", attr::kArchive | attr::kReadOnly), Error::None);
  ASSERT_EQ(fs->GetAttributes("FILE.TXT", attributes), Error::None);
  EXPECT_EQ(attributes, attr::kArchive | attr::kReadOnly);
}

}  // namespace
}  // namespace dos
