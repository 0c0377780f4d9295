/*
 * Tests FileSystem against a temporary host tree mounted as C: through DriveFixture. Each test
 * builds host files with tree, mounts, then calls fs, and checks both the returned errors and the
 * host tree itself. Some tests change the tree behind fs after mounting. They check that names
 * found earlier still lead to the same file, that stale aliases are refused, and that a name whose
 * file left can be created again. The last group stores attributes in user.DOSATTRIB and is
 * skipped where the host refuses user extended attributes.
 */
#include "platform/dos/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cctype>
#include <climits>

#include "platform/dos/attributes.h"
#include "platform/dos/packed_time.h"
#include "platform/dos/short_name.h"
#include "tests/platform/dos/drive_fixture.h"

namespace dos {
namespace {

using namespace std::string_literals;

using FileSystemTest = DriveFixture;

// The 8.3 name of a host name that no other name of its directory contests.
std::string Alias(std::string_view host) {
  return HashAlias(host, 0);
}

TEST_F(FileSystemTest, ChangesDirectoryAsDosDoes) {
  tree.MakeDirectory("dir/sub");
  tree.MakeDirectory("other");
  Mount();
  struct Step {
    const char* path;
    Error error;
    const char* after;
  };
  // Steps run in order, each from the directory the one before left, and a failed step leaves it
  // unchanged. Components match without regard to case, "." is skipped, and an empty component
  // between two backslashes is refused.
  const Step steps[] = {
      {"dir", Error::None, "C:\\DIR"},
      {"sub", Error::None, "C:\\DIR\\SUB"},
      {"..", Error::None, "C:\\DIR"},
      {".", Error::None, "C:\\DIR"},
      {"\\other", Error::None, "C:\\OTHER"},
      {"..\\Dir\\.\\SUB", Error::None, "C:\\DIR\\SUB"},
      {"C:\\", Error::None, "C:\\"},
      {"..", Error::PathNotFound, "C:\\"},  // never above the root
      {"\\dir\\..\\..", Error::PathNotFound, "C:\\"},
      {"missing", Error::PathNotFound, "C:\\"},
      {"dir\\missing", Error::PathNotFound, "C:\\"},  // a failed change changes nothing
      {"dir\\\\sub", Error::PathNotFound, "C:\\"},
      {"C:dir\\", Error::None, "C:\\DIR"},
      {"Q:\\", Error::InvalidDrive, "C:\\DIR"},
  };
  for (const Step& step : steps) {
    EXPECT_EQ(fs->ChangeDirectory(step.path), step.error) << step.path;
    EXPECT_EQ(fs->CurrentDirectory(), step.after) << step.path;
  }
}

TEST_F(FileSystemTest, ADriveLetterChangesThatDrivesDirectoryOnly) {
  tree.MakeDirectory("c/work");
  tree.MakeDirectory("d/data");
  fs = test::OpenDrives("C=" + tree.Path("c") + ";D=" + tree.Path("d"), tree.Path("c/work"));
  ASSERT_TRUE(fs);
  // A path on D: sets D:'s current directory but leaves C:, index 2, as the current drive.
  EXPECT_EQ(fs->ChangeDirectory("D:\\DATA"), Error::None);
  EXPECT_EQ(fs->CurrentDrive(), 2);
  EXPECT_EQ(fs->CurrentDirectory(), "C:\\WORK");
  EXPECT_EQ(fs->CurrentDirectory(3), "D:\\DATA");

  // Selecting an unmapped drive leaves C: current.
  fs->SelectDrive(25);  // Z: is not mapped
  EXPECT_EQ(fs->CurrentDrive(), 2);
  EXPECT_FALSE(fs->DriveExists(25));
  fs->SelectDrive(3);
  EXPECT_EQ(fs->CurrentDirectory(), "D:\\DATA");
}

TEST_F(FileSystemTest, SearchFollowsAttributeRulesInByteOrder) {
  tree.WriteFile("sub/b.txt");
  tree.WriteFile("sub/A.TXT");
  tree.WriteFile("sub/.hidden");
  tree.MakeDirectory("sub/dir");
  tree.WriteFile("root.txt");
  Mount();
  // With no attribute bits, only plain files are found; a directory needs kDirectory.
  EXPECT_EQ(Find("*.*", 0), (std::vector<std::string>{"ROOT.TXT"}));
  EXPECT_EQ(Find("*.*", attr::kDirectory), (std::vector<std::string>{"ROOT.TXT", "SUB"}));

  ASSERT_EQ(fs->ChangeDirectory("SUB"), Error::None);
  EXPECT_EQ(Find("*.*", 0), (std::vector<std::string>{"A.TXT", "B.TXT"}));
  // Order follows the host names' bytes (".hidden", "A.TXT", "b.txt", "dir"), not the DOS names.
  // The dot file appears only when all entry kinds are asked.
  EXPECT_EQ(Find("*.*", attr::kAllEntries),
            (std::vector<std::string>{".", "..", Alias(".hidden"), "A.TXT", "B.TXT", "DIR"}));
  // "*" alone matches only names with no extension, plus "." and "..".
  EXPECT_EQ(Find("*", attr::kAllEntries),
            (std::vector<std::string>{".", "..", Alias(".hidden"), "DIR"}));
  // A mask can carry its own absolute directory.
  EXPECT_EQ(Find("\\SUB\\B*.*", 0), (std::vector<std::string>{"B.TXT"}));
  EXPECT_EQ(Find("nothing.*", attr::kAllEntries), (std::vector<std::string>{}));
  EXPECT_EQ(Find("sub\\", attr::kAllEntries), (std::vector<std::string>{}));  // empty mask
}

TEST_F(FileSystemTest, RecordGivesStampSizeAndAttributes) {
  tree.WriteFile("small.txt", "12345");
  tree.SetModified("small.txt", 1700000000);
  tree.MakeDirectory("dir");
  // The link's target lies outside the tree; only the link itself is described below.
  tree.MakeLink("link", "/etc/passwd");
  tree.WriteFile("ro.txt");
  tree.SetReadOnly("ro.txt", true);
  {
    // Larger than 4 GiB: the size is kept whole.
    const int fd = open(tree.Path("big.bin").c_str(), O_WRONLY | O_CREAT, 0644);
    // A 5 GiB sparse file, made by extending an empty one, so no data is written.
    ASSERT_EQ(ftruncate(fd, 5LL << 30), 0);
    close(fd);
  }
  Mount();
  FindRecord record;
  struct Expected {
    const char* name;
    std::uint8_t attrib;
    std::uint64_t size;
  };
  // Host files carry archive, a read-only host file adds kReadOnly, and a directory reports size
  // 0.
  const Expected expected[] = {
      {"BIG.BIN", attr::kArchive, 5ULL << 30},
      {"DIR", attr::kDirectory, 0},
      {"LINK", attr::kArchive, std::string("/etc/passwd").size()},  // the link itself
      {"RO.TXT", attr::kArchive | attr::kReadOnly, 0},
      {"SMALL.TXT", attr::kArchive, 5},
  };
  for (const Expected& e : expected) {
    // Each lookup asks by exact name with every entry kind allowed, so the record describes that
    // one entry.
    ASSERT_EQ(fs->FindFirst(e.name, attr::kAllEntries, record), Error::None) << e.name;
    EXPECT_EQ(record.name, e.name);
    EXPECT_EQ(record.attrib, e.attrib) << e.name;
    EXPECT_EQ(record.size, e.size) << e.name;
  }
  ASSERT_EQ(fs->FindFirst("SMALL.TXT", 0, record), Error::None);
  // With no attribute bits the plain file is still found, and its stamp is the host modification
  // time packed by PackHostTime.
  EXPECT_EQ(record.stamp, PackHostTime(1700000000));
}

TEST_F(FileSystemTest, NamesResolveThroughTheMapOnly) {
  tree.WriteFile("longfilename.txt", "x");
  tree.WriteFile("Case.txt", "1");
  tree.WriteFile("CASE.TXT", "2");
  Mount();
  // The host name itself is not a DOS name here; only its alias reaches the file.
  EXPECT_EQ(fs->DeleteFile("longfilename.txt"), Error::FileNotFound);
  std::string lower = Alias("longfilename.txt");
  for (char& c : lower)
    c = char(std::tolower(c));
  // The alias matches even in lower case.
  EXPECT_EQ(fs->DeleteFile(lower), Error::None);
  EXPECT_FALSE(tree.Exists("longfilename.txt"));
  // CASE.TXT is that file's own name; its case twin has an alias.
  EXPECT_EQ(fs->DeleteFile(Alias("Case.txt")), Error::None);
  EXPECT_FALSE(tree.Exists("Case.txt"));
  // Deleting the twin through its alias leaves CASE.TXT and its content untouched.
  EXPECT_EQ(tree.ReadFile("CASE.TXT"), "2");
  EXPECT_EQ(fs->DeleteFile("CASE.TXT"), Error::None);
  EXPECT_FALSE(tree.Exists("CASE.TXT"));
}

TEST_F(FileSystemTest, AliasesStayTheSameHoweverTheDirectoryIsReached) {
  tree.WriteFile("dir/longname1.txt");
  tree.WriteFile("dir/longname2.txt");
  tree.MakeDirectory("dir/sub");
  Mount("dir");
  // One long name is deleted and another added after mounting; the alias of the one that stays
  // must not shift.
  EXPECT_EQ(fs->DeleteFile(Alias("longname1.txt")), Error::None);
  tree.WriteFile("dir/longname0.txt");
  ASSERT_EQ(fs->ChangeDirectory("SUB"), Error::None);
  ASSERT_EQ(fs->ChangeDirectory("\\DIR"), Error::None);  // by an absolute path, too
  const std::vector<std::string> expected = {Alias("longname0.txt"), Alias("longname2.txt")};
  // Reached from below, by absolute path and from the parent, the directory gives the same
  // aliases, in host byte order.
  EXPECT_EQ(Find("LO*.*", 0), expected);
  ASSERT_EQ(fs->ChangeDirectory(".."), Error::None);  // left upwards, then seen from outside
  EXPECT_EQ(Find("DIR\\LO*.*", 0), expected);
}

TEST_F(FileSystemTest, ANameFoundInAnotherDirectoryNamesTheEntryTheSearchSaw) {
  tree.WriteFile("sub/longname_b.txt");
  Mount();
  FindRecord record;
  // The record is taken while longname_b.txt is the only file; longname_a.txt, added next, sorts
  // ahead of it.
  ASSERT_EQ(fs->FindFirst("SUB\\*.*", 0, record), Error::None);
  ASSERT_EQ(record.name, Alias("longname_b.txt"));
  tree.WriteFile("sub/longname_a.txt");
  // The name from the search still deletes longname_b.txt and not the newcomer.
  EXPECT_EQ(fs->DeleteFile("C:\\SUB\\" + record.name), Error::None);
  EXPECT_FALSE(tree.Exists("sub/longname_b.txt"));
  EXPECT_TRUE(tree.Exists("sub/longname_a.txt"));
}

TEST_F(FileSystemTest, DosRulesHoldForRootToo) {
  tree.WriteFile("ro.txt", "keep");
  tree.SetReadOnly("ro.txt", true);
  tree.WriteFile("full/file");
  tree.MakeDirectory("ro_dir");
  tree.SetReadOnly("ro_dir", true);
  tree.MakeDirectory("empty");
  tree.MakeDirectory("work");
  Mount();
  File file;
  // Every refusal leaves the host unchanged; CreateFile on a read-only file does not truncate it.
  EXPECT_EQ(fs->DeleteFile("RO.TXT"), Error::AccessDenied);
  EXPECT_EQ(fs->OpenForWriting("RO.TXT", file), Error::AccessDenied);
  EXPECT_EQ(fs->CreateFile("RO.TXT", file), Error::AccessDenied);
  EXPECT_EQ(tree.ReadFile("ro.txt"), "keep");
  // DeleteFile and OpenForWriting on a directory give AccessDenied. RemoveDirectory refuses a
  // non-empty or read-only directory, and gives PathNotFound for a file.
  EXPECT_EQ(fs->DeleteFile("FULL"), Error::AccessDenied);
  EXPECT_EQ(fs->OpenForWriting("FULL", file), Error::AccessDenied);
  EXPECT_EQ(fs->RemoveDirectory("FULL"), Error::AccessDenied);
  EXPECT_EQ(fs->RemoveDirectory("RO_DIR"), Error::AccessDenied);
  EXPECT_EQ(fs->RemoveDirectory("RO.TXT"), Error::PathNotFound);
  EXPECT_EQ(fs->RemoveDirectory("MISSING"), Error::PathNotFound);
  EXPECT_EQ(fs->DeleteFile("MISSING"), Error::FileNotFound);
  EXPECT_TRUE(tree.Exists("full/file"));
  EXPECT_TRUE(tree.Exists("ro_dir"));

  ASSERT_EQ(fs->ChangeDirectory("WORK"), Error::None);
  // The current directory cannot be removed even by absolute path, while its empty sibling reached
  // through ".." can.
  EXPECT_EQ(fs->RemoveDirectory("\\WORK"), Error::CurrentDirectory);
  EXPECT_EQ(fs->RemoveDirectory("..\\EMPTY"), Error::None);
  EXPECT_FALSE(tree.Exists("empty"));

  // Clearing read-only through the attribute service makes the delete work.
  EXPECT_EQ(fs->SetAttributes("\\RO.TXT", attr::kArchive), Error::None);
  EXPECT_EQ(fs->DeleteFile("\\RO.TXT"), Error::None);
}

TEST_F(FileSystemTest, ALinkIsAnEntryOfItsOwn) {
  tree.WriteFile("target/keep.txt", "keep");
  tree.MakeLink("disk/link", tree.Path("target"));
  tree.MakeLink("disk/flink", tree.Path("target/keep.txt"));
  Mount("disk");
  File file;
  // A link to a directory can neither be entered nor changed into nor removed as a directory.
  EXPECT_EQ(fs->EnterSubdirectory("LINK"), Error::PathNotFound);
  EXPECT_EQ(fs->ChangeDirectory("LINK"), Error::PathNotFound);
  // A link to a file cannot be opened for writing.
  EXPECT_EQ(fs->OpenForWriting("FLINK", file), Error::AccessDenied);
  EXPECT_EQ(fs->RemoveDirectory("LINK"), Error::PathNotFound);
  // Setting system on the link is refused; archive alone is accepted.
  EXPECT_EQ(fs->SetAttributes("FLINK", attr::kSystem), Error::AccessDenied);
  EXPECT_EQ(fs->SetAttributes("FLINK", attr::kArchive), Error::None);
  EXPECT_EQ(fs->DeleteFile("LINK"), Error::None);
  // Deleting the links removes only the links; the target and its file remain.
  EXPECT_EQ(fs->DeleteFile("FLINK"), Error::None);
  EXPECT_FALSE(tree.Exists("disk/link"));
  EXPECT_FALSE(tree.Exists("disk/flink"));
  EXPECT_EQ(tree.ReadFile("target/keep.txt"), "keep");
}

TEST_F(FileSystemTest, NestedSearchesSurviveDeletes) {
  for (const char* name : {"a.txt", "b-long-name.txt", "c-long-name.txt", "d.txt"}) {
    tree.WriteFile(std::string("dir/") + name);
    tree.WriteFile(std::string("dir/sub/") + name);
  }
  Mount("dir");
  std::vector<std::string> outer_names;
  FindRecord outer;
  // The outer search runs over dir while the loop deletes what it returns and removes SUB, so it
  // must keep its place across those changes.
  for (Error error = fs->FindFirst("*.*", attr::kAllEntries, outer); !Failed(error);
       error = fs->FindNext(outer)) {
    if (outer.name == "." || outer.name == "..") continue;
    outer_names.push_back(outer.name);
    if (outer.attrib & attr::kDirectory) {
      // Entering SUB in the middle of the outer search must not end it; FindNext on outer
      // continues after the inner loop.
      ASSERT_EQ(fs->EnterSubdirectory(outer.name), Error::None);
      FindRecord inner;
      int deleted = 0;
      // Each file the inner search returns is deleted at once; the count of 4 shows none was
      // skipped or returned twice.
      for (Error e = fs->FindFirst("*.*", 0, inner); !Failed(e); e = fs->FindNext(inner)) {
        EXPECT_EQ(fs->DeleteFile(inner.name), Error::None) << inner.name;
        ++deleted;
      }
      EXPECT_EQ(deleted, 4);
      // Back in dir, the emptied SUB is removed by the name the outer search gave.
      ASSERT_EQ(fs->ChangeDirectory(".."), Error::None);
      EXPECT_EQ(fs->RemoveDirectory(outer.name), Error::None);
    } else {
      // The entry just returned, after its siblings went: its alias still names it.
      EXPECT_EQ(fs->DeleteFile(outer.name), Error::None) << outer.name;
    }
  }
  // Each entry came exactly once, in host byte order, with the long names still under their
  // aliases.
  EXPECT_EQ(outer_names, (std::vector<std::string>{"A.TXT", Alias("b-long-name.txt"),
                                                   Alias("c-long-name.txt"), "D.TXT", "SUB"}));
  EXPECT_EQ(Find("*.*", attr::kAllEntries), (std::vector<std::string>{".", ".."}));
}

TEST_F(FileSystemTest, WritesWithoutTruncatingAndCreatesFiles) {
  tree.WriteFile("data.bin", "abcdef");
  Mount();
  File file;
  // Opening for writing keeps the content and writes from offset 0.
  ASSERT_EQ(fs->OpenForWriting("DATA.BIN", file), Error::None);
  EXPECT_EQ(file.Size(), 6u);
  ASSERT_EQ(file.Write("XY", 2), Error::None);
  EXPECT_EQ(file.Close(), Error::None);
  EXPECT_EQ(tree.ReadFile("data.bin"), "XYcdef");

  // CreateFile on an existing file empties it, and a lower-case name is accepted.
  ASSERT_EQ(fs->CreateFile("data.bin", file), Error::None);
  EXPECT_EQ(file.Close(), Error::None);
  EXPECT_EQ(tree.ReadFile("data.bin"), "");
  ASSERT_EQ(fs->CreateFile("new.txt", file), Error::None);
  ASSERT_EQ(file.Write("line\r\n", 6), Error::None);
  EXPECT_EQ(file.Close(), Error::None);
  // The new file gets the upper-case name on the host, so the search lists it as NEW.TXT.
  EXPECT_EQ(tree.ReadFile("NEW.TXT"), "line\r\n");
  EXPECT_EQ(Find("NEW.TXT", 0), (std::vector<std::string>{"NEW.TXT"}));
  // The blank makes the name illegal, and creation fails with PathNotFound.
  EXPECT_EQ(fs->CreateFile("bad name.txt", file), Error::PathNotFound);
}

TEST_F(FileSystemTest, AFileCreatedAfterItsNameWentOutsideIsKnownByThatName) {
  tree.WriteFile("DATA.TXT", "old");
  Mount();
  std::uint8_t attributes = 0;
  // The lookup makes fs know DATA.TXT before the file leaves behind its back.
  ASSERT_EQ(fs->GetAttributes("DATA.TXT", attributes), Error::None);
  // Moved away rather than deleted, so that the new file cannot reuse its inode number.
  tree.MakeDirectory("away");
  ASSERT_EQ(rename(tree.Path("DATA.TXT").c_str(), tree.Path("away/DATA.TXT").c_str()), 0);
  File file;
  // Creating, reopening, recreating and deleting by the old name all reach the new file.
  ASSERT_EQ(fs->CreateFile("DATA.TXT", file), Error::None);
  EXPECT_EQ(file.Close(), Error::None);
  ASSERT_EQ(fs->OpenForWriting("DATA.TXT", file), Error::None);
  EXPECT_EQ(file.Close(), Error::None);
  ASSERT_EQ(fs->CreateFile("DATA.TXT", file), Error::None);
  EXPECT_EQ(file.Close(), Error::None);
  EXPECT_EQ(fs->DeleteFile("DATA.TXT"), Error::None);
  EXPECT_FALSE(tree.Exists("DATA.TXT"));
}

TEST_F(FileSystemTest, ANameStillKeptAsAnAliasIsNotCreated) {
  tree.WriteFile("longname_b.txt");
  Mount();
  const std::string alias = Alias("longname_b.txt");
  // The search makes fs hold the alias of longname_b.txt before the host file goes.
  ASSERT_EQ(Find("*.*", 0), (std::vector<std::string>{alias}));
  ASSERT_EQ(unlink(tree.Path("longname_b.txt").c_str()), 0);
  File file;
  // The alias is refused as a new name, and no file of that name appears on the host.
  EXPECT_EQ(fs->CreateFile(alias, file), Error::AccessDenied);
  EXPECT_EQ(Find("*.*", 0), (std::vector<std::string>{}));  // now known to be gone
  EXPECT_EQ(fs->CreateFile(alias, file), Error::AccessDenied);
  EXPECT_FALSE(tree.Exists(alias));
}

TEST_F(FileSystemTest, ASearchForSubdirectoriesLeavesEverythingElseOut) {
  tree.WriteFile("dir/file.txt");
  tree.WriteFile("dir/sub/inner.txt");
  tree.WriteFile("dir/.hidden/inner.txt");
  tree.MakeLink("dir/link", tree.Path("dir/sub"));
  Mount("dir");
  EXPECT_EQ(Find("*.*", attr::kDirectory),
            (std::vector<std::string>{".", "..", "FILE.TXT", "LINK", "SUB"}));
  std::vector<std::string> names;
  FindRecord record;
  // Subdirectories drops the file and the link that a plain kDirectory search lets through,
  // keeping ".", ".." and SUB. .hidden is absent from both searches, since hidden is not asked.
  for (Error error = fs->FindFirst("*.*", attr::kDirectory, record, SearchFor::Subdirectories);
       !Failed(error); error = fs->FindNext(record)) {
    names.push_back(record.name);
  }
  EXPECT_EQ(names, (std::vector<std::string>{".", "..", "SUB"}));
}

// The file a search returned is deleted through the search, as DeleteFile would delete it.
TEST_F(FileSystemTest, DeletesWhatTheSearchFound) {
  tree.WriteFile("a.txt");
  tree.WriteFile("b.txt", "old");
  tree.WriteFile("c.txt");
  tree.WriteFile("ro.txt");
  tree.SetReadOnly("ro.txt", true);
  tree.MakeDirectory("sub");
  Mount();
  FindRecord record;
  EXPECT_EQ(fs->DeleteFound(record, false), Error::FileNotFound);  // nothing found yet
  std::vector<std::string> kept;
  for (Error error = fs->FindFirst("*.*", attr::kAllEntries, record); !Failed(error);
       error = fs->FindNext(record)) {
    if (record.name == "B.TXT") {
      // Replaced after the search looked: checked again, the name no longer leads to it.
      tree.WriteFile("other.txt", "new");
      // The rename puts a different file under b.txt; a recheck notices this, refuses, and leaves
      // the new content.
      ASSERT_EQ(rename(tree.Path("other.txt").c_str(), tree.Path("b.txt").c_str()), 0);
      EXPECT_EQ(fs->DeleteFound(record, true), Error::FileNotFound);
      kept.push_back(record.name);
      continue;
    }
    const Error expected =
        record.name == "A.TXT" || record.name == "C.TXT" ? Error::None : Error::AccessDenied;
    // RO.TXT and SUB are refused both without and with a recheck, while A.TXT and C.TXT go on the
    // first try without one.
    for (const bool recheck : {false, true}) {
      EXPECT_EQ(fs->DeleteFound(record, recheck), expected) << record.name << recheck;
      if (expected == Error::None) break;
    }
    if (expected != Error::None) kept.push_back(record.name);
    // Once deleted, the same record reports FileNotFound; a refused one gives the same refusal
    // again.
    EXPECT_EQ(fs->DeleteFound(record, false),
              expected == Error::None ? Error::FileNotFound : expected);
  }
  EXPECT_EQ(kept, (std::vector<std::string>{"B.TXT", "RO.TXT", "SUB"}));
  EXPECT_EQ(tree.ReadFile("b.txt"), "new");
  // B.TXT is now the replacement file and RO.TXT stays; SUB is left out because no directory bit
  // is asked.
  EXPECT_EQ(Find("*.*", 0), (std::vector<std::string>{"B.TXT", "RO.TXT"}));
}

// A program started from krax, or a relative path it opens, must not land inside the tree.
TEST_F(FileSystemTest, TheProcessWorkingDirectoryNeverMoves) {
  char before[PATH_MAX];
  ASSERT_NE(getcwd(before, sizeof before), nullptr);
  // Compares with the directory saved before the tree was touched; a getcwd failure counts as
  // moved.
  const auto unmoved = [&before] {
    char now[PATH_MAX];
    return getcwd(now, sizeof now) != nullptr && std::string(now) == before;
  };
  tree.WriteFile("dir/sub/file.txt");
  tree.WriteFile("dir/other.txt");
  Mount("dir");
  EXPECT_EQ(Find("*.*", attr::kAllEntries),
            (std::vector<std::string>{".", "..", "OTHER.TXT", "SUB"}));
  EXPECT_TRUE(unmoved());
  // Entering SUB and working inside it must not move the host process either.
  ASSERT_EQ(fs->EnterSubdirectory("SUB"), Error::None);
  std::uint8_t attributes = 0;
  EXPECT_EQ(fs->GetAttributes("FILE.TXT", attributes), Error::None);
  EXPECT_EQ(fs->SetAttributes("FILE.TXT", attr::kArchive), Error::None);
  EXPECT_EQ(fs->DeleteFile("FILE.TXT"), Error::None);
  EXPECT_TRUE(unmoved());
  ASSERT_EQ(fs->ChangeDirectory(".."), Error::None);
  EXPECT_EQ(fs->RemoveDirectory("SUB"), Error::None);
  EXPECT_EQ(fs->DeleteFile("OTHER.TXT"), Error::None);
  EXPECT_TRUE(unmoved());
}

// Attributes kept in user.DOSATTRIB, when the file system takes user extended attributes.
class ExtendedAttributeTest : public DriveFixture {
 protected:
  // A probe attribute tells whether user extended attributes work here. Mounting comes after it,
  // so the map sees file.txt.
  void SetUp() override {
    tree.WriteFile("file.txt");
    if (setxattr(tree.Path("file.txt").c_str(), "user.probe", "1", 1, 0) != 0) {
      GTEST_SKIP() << "no user extended attributes here";
    }
    Mount();
  }
  std::string Stored(std::string_view relative) {
    char value[64];
    const ssize_t length =
        lgetxattr(tree.Path(relative).c_str(), "user.DOSATTRIB", value, sizeof value);
    return length < 0 ? "<none>" : std::string(value, std::size_t(length));
  }
  void Store(std::string_view relative, const std::string& value) {
    ASSERT_EQ(
        setxattr(tree.Path(relative).c_str(), "user.DOSATTRIB", value.data(), value.size(), 0), 0);
  }
};

TEST_F(ExtendedAttributeTest, RoundTripsThroughTheTextForm) {
  std::uint8_t attributes = 0;
  // With no value stored, the file reads as archive alone.
  EXPECT_EQ(Stored("file.txt"), "<none>");
  ASSERT_EQ(fs->GetAttributes("FILE.TXT", attributes), Error::None);
  EXPECT_EQ(attributes, attr::kArchive);

  ASSERT_EQ(fs->SetAttributes("FILE.TXT", attr::kHidden | attr::kSystem | attr::kReadOnly),
            Error::None);
  // Read-only is not among the stored bits: "0x6" is hidden 0x2 plus system 0x4, yet read-only
  // reads back below.
  EXPECT_EQ(Stored("file.txt"), "0x6");
  ASSERT_EQ(fs->GetAttributes("FILE.TXT", attributes), Error::None);
  EXPECT_EQ(attributes, attr::kHidden | attr::kSystem | attr::kReadOnly);
  EXPECT_EQ(Find("*.*", 0), (std::vector<std::string>{}));
  // A hidden and system file is found only when both bits are asked.
  EXPECT_EQ(Find("*.*", attr::kHidden), (std::vector<std::string>{}));  // system is not asked
  EXPECT_EQ(Find("*.*", attr::kHidden | attr::kSystem), (std::vector<std::string>{"FILE.TXT"}));

  ASSERT_EQ(fs->SetAttributes("FILE.TXT", attr::kArchive), Error::None);
  // Archive alone is written as "0x20" rather than leaving the value empty.
  EXPECT_EQ(Stored("file.txt"), "0x20");
  ASSERT_EQ(fs->GetAttributes("FILE.TXT", attributes), Error::None);
  EXPECT_EQ(attributes, attr::kArchive);
}

TEST_F(ExtendedAttributeTest, KeepsTheBitsDosDoesNotShow) {
  Store("file.txt", "0x120");  // archive, and Windows' "temporary"
  ASSERT_EQ(fs->SetAttributes("FILE.TXT", attr::kHidden), Error::None);
  // The 0x100 bit survives, archive 0x20 is cleared, and hidden 0x2 is set.
  EXPECT_EQ(Stored("file.txt"), "0x102");
}

TEST_F(ExtendedAttributeTest, ReadsTextWithNulAndLeavesSambaRecordsAlone) {
  // The text form with its NUL reads like the bare text.
  Store("file.txt", "0x2\0"s);
  std::uint8_t attributes = 0;
  ASSERT_EQ(fs->GetAttributes("FILE.TXT", attributes), Error::None);
  EXPECT_EQ(attributes, attr::kHidden);

  // A binary record with valid flags 0x11 and attributes 0x24, which is system plus archive.
  const std::string record = "\0\0\x05\0\x05\0\0\0\x11\0\0\0\x24\0\0\0"s + std::string(16, '\1');
  Store("file.txt", record);
  ASSERT_EQ(fs->GetAttributes("FILE.TXT", attributes), Error::None);
  EXPECT_EQ(attributes, attr::kSystem | attr::kArchive);
  // A request that changes the record's bits is refused, and the record is not rewritten.
  EXPECT_EQ(fs->SetAttributes("FILE.TXT", attr::kArchive), Error::AccessDenied);
  EXPECT_EQ(fs->SetAttributes("FILE.TXT", attr::kSystem | attr::kArchive | attr::kReadOnly),
            Error::None);  // the bits it holds already: nothing to write
  EXPECT_EQ(Stored("file.txt"), record);
}

}  // namespace
}  // namespace dos
