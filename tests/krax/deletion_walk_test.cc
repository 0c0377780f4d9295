// The deletion walk, run end to end: what is taken, what is asked, what is written and what is
// left on the disk.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "tests/krax/krax_fixture.h"
#include "tests/support/bind_mount.h"

namespace krax {
namespace {

// A tree with matching files, a matching directory and other subdirectories.
void MakeWalkTree(test::TempTree& tree) {
  for (const char* file : {"A.BAK", "B.TXT", "OLD.BAK/X.TXT", "OLD.BAK/DEEP/Y.TXT", "SUB/C.BAK",
                           "SUB/D.TXT", "SUB/INNER/E.BAK"}) {
    tree.WriteFile(file, "12345");
  }
}

class WalkTest : public KraxTest {
 protected:
  WalkTest() { MakeWalkTree(tree); }
};

TEST_F(WalkTest, RecursionVariants) {
  struct Case {
    std::vector<std::string> arguments;
    std::vector<const char*> gone;
    std::vector<const char*> kept;
    int exit_code = 0;  // 1: the specification selects nothing
  };
  const Case cases[] = {
      {{"*.BAK"}, {"A.BAK"}, {"OLD.BAK/X.TXT", "SUB/C.BAK"}},
      {{"/R", "*.BAK"},
       {"A.BAK", "OLD.BAK", "SUB/C.BAK", "SUB/INNER/E.BAK"},
       {"B.TXT", "SUB/D.TXT", "SUB/INNER"}},
      {{"/R1", "*.BAK"}, {"A.BAK", "OLD.BAK"}, {"SUB/C.BAK", "SUB/INNER/E.BAK"}},
      {{"/RK", "*.BAK"},
       {"A.BAK", "OLD.BAK/X.TXT", "OLD.BAK/DEEP/Y.TXT", "SUB/C.BAK", "SUB/INNER/E.BAK"},
       {"OLD.BAK/DEEP", "SUB/D.TXT"}},
      {{"/R", R"(C:\SUB\*.*)"}, {"SUB/C.BAK", "SUB/D.TXT", "SUB/INNER"}, {"SUB", "A.BAK"}},
      {{"/R", R"(C:\SUB)"}, {"SUB"}, {"A.BAK", "OLD.BAK/X.TXT"}},
      {{"/R", R"(C:\SUB\)"}, {}, {"SUB/C.BAK", "SUB/D.TXT"}, 1},  // names nothing
      {{"/R", "C:"}, {}, {"A.BAK", "SUB/C.BAK"}, 1},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(::testing::PrintToString(test.arguments));
    KraxSession fresh;
    MakeWalkTree(fresh.tree);
    EXPECT_EQ(fresh.Krax(test.arguments).exit_code, test.exit_code);
    for (const char* path : test.gone)
      EXPECT_FALSE(fresh.tree.Exists(path)) << path;
    for (const char* path : test.kept)
      EXPECT_TRUE(fresh.tree.Exists(path)) << path;
  }
}

TEST_F(WalkTest, VerboseLinesComeAfterTheContentsOfEachDirectory) {
  const test::KraxOutput out = Krax({"/RV", R"(C:\OLD.BAK)"});
  const std::vector<std::string> expected{
      R"(C:\OLD.BAK\DEEP\Y.TXT - 5 - Deleted)", R"(C:\OLD.BAK\DEEP - Deleted)",
      R"(C:\OLD.BAK\X.TXT - 5 - Deleted)", R"(C:\OLD.BAK - Deleted)",
      "Deleted : 2 Files - 2 Directories - 10 Bytes."};
  ASSERT_GE(out.lines.size(), expected.size()) << out.Text();
  EXPECT_EQ(std::vector<std::string>(out.lines.end() - expected.size(), out.lines.end()), expected);
}

TEST_F(WalkTest, WithoutRecursionDirectoriesAreReportedEvenWhenSilent) {
  const test::KraxOutput out = Krax({"*.*"});
  EXPECT_TRUE(out.Has(R"(C:\OLD.BAK - Directory : NOT deleted.)")) << out.Text();
  EXPECT_TRUE(out.Has(R"(C:\SUB - Directory : NOT deleted.)"));
  EXPECT_TRUE(out.Has("Deleted : 2 Files - 0 Directories - 10 Bytes."));
  EXPECT_TRUE(tree.Exists("SUB/C.BAK"));
}

TEST_F(WalkTest, ListOnlyChangesNothingAndAsksNothing) {
  const test::KraxOutput out = Krax({"/LRZC", R"(C:\SUB\*.*)"});
  EXPECT_TRUE(out.Has(R"(C:\SUB\C.BAK - 5)")) << out.Text();
  EXPECT_TRUE(out.Has(R"(C:\SUB\INNER\E.BAK - 5)"));
  EXPECT_TRUE(out.Has(R"(C:\SUB\INNER)"));
  EXPECT_TRUE(out.Has("Listed : 3 Files - 1 Directories - 15 Bytes."));
  EXPECT_EQ(tree.ReadFile("SUB/C.BAK"), "12345");
  EXPECT_TRUE(tree.Exists("SUB/INNER/E.BAK"));
}

TEST_F(KraxTest, FileQuestionsTakeYZNAndEnterForTheDefault) {
  for (const char* name : {"A.TMP", "B.TMP", "C.TMP", "D.TMP", "E.TMP"})
    tree.WriteFile(name, "12345");
  // Held open, the zero-filled file's data can still be read after its name is erased.
  const int held = open(tree.Path("C.TMP").c_str(), O_RDONLY);
  ASSERT_GE(held, 0);
  const test::KraxOutput out = Krax({"/CV", "*.TMP"}, "nyz\n\no");  // an empty line is Enter
  char data[5] = {};
  EXPECT_EQ(pread(held, data, sizeof data, 0), 5);
  close(held);
  EXPECT_EQ(std::string(data, 5), std::string(5, '\0'));
  EXPECT_TRUE(tree.Exists("A.TMP"));
  EXPECT_FALSE(tree.Exists("B.TMP"));
  EXPECT_FALSE(tree.Exists("C.TMP"));
  EXPECT_TRUE(tree.Exists("D.TMP"));   // Enter took the default answer, N
  EXPECT_FALSE(tree.Exists("E.TMP"));  // O means yes in either language
  EXPECT_TRUE(out.Has(R"(C:\B.TMP - 5 - Deleted)")) << out.Text();
  EXPECT_TRUE(out.Has(R"(C:\C.TMP - 5 - Erased)"));
  EXPECT_TRUE(out.Has("Deleted : 3 Files - 0 Directories - 15 Bytes."));
}

TEST_F(KraxTest, EscAtAQuestionStopsTheRunWithTotals) {
  for (const char* name : {"A.TMP", "B.TMP", "C.TMP"})
    tree.WriteFile(name, "12");
  const test::KraxOutput out = Krax({"/C", "*.TMP"}, "y\x1b");
  EXPECT_EQ(out.exit_code, 1);
  EXPECT_TRUE(out.Has("KRAX Stopped.")) << out.Text();
  EXPECT_TRUE(out.Has("Deleted : 1 Files - 0 Directories - 2 Bytes."));
  EXPECT_FALSE(tree.Exists("A.TMP"));
  EXPECT_TRUE(tree.Exists("B.TMP") && tree.Exists("C.TMP"));
}

TEST_F(WalkTest, DirectoryQuestionTakesZAsYesAndADeclinedOneIsStillSearched) {
  WriteDefaults("EY");  // French, default answer O
  // Z for OLD.BAK, Enter for OLD.BAK\DEEP; matching directories only are asked.
  const test::KraxOutput out = Krax({"/RDV", "*.BAK"}, "z\n\n");
  EXPECT_FALSE(tree.Exists("OLD.BAK"));
  EXPECT_EQ(out.Count(R"(C:\OLD.BAK\X.TXT - 5 - Détruit)"), 1) << out.Text();
  EXPECT_TRUE(out.Has("Détruits : 5 Fichiers - 2 Répertoires - 25 Octets."));

  KraxSession fresh;
  MakeWalkTree(fresh.tree);
  fresh.tree.MakeDirectory("NO.BAK/KEEP.TXT");
  fresh.tree.WriteFile("NO.BAK/IN.BAK");
  fresh.Krax({"/RD", "*.BAK"}, "n\n\n");  // N, then Enter with the default N
  EXPECT_TRUE(fresh.tree.Exists("NO.BAK/KEEP.TXT"));
  EXPECT_FALSE(fresh.tree.Exists("NO.BAK/IN.BAK"));  // found by the search of subdirectories
}

TEST_F(KraxTest, SpecialFilesOnlyWithS) {
  tree.WriteFile("RO.TXT", "1");
  tree.SetReadOnly("RO.TXT", true);
  tree.WriteFile(".hidden", "1");
  tree.WriteFile("PLAIN.TXT", "1");
  const test::KraxOutput out = Krax({"/V", "*.*"});
  EXPECT_TRUE(tree.Exists("RO.TXT") && tree.Exists(".hidden")) << out.Text();
  EXPECT_FALSE(tree.Exists("PLAIN.TXT"));
  EXPECT_TRUE(out.Has("Deleted : 1 Files - 0 Directories - 1 Bytes."));
  Krax({"/S", "*.*"});
  EXPECT_FALSE(tree.Exists("RO.TXT") || tree.Exists(".hidden"));
}

TEST_F(KraxTest, SymbolicLinksAreNeverFollowed) {
  test::TempTree outside;
  outside.WriteFile("DIR/KEEP.TXT", "data");
  outside.WriteFile("FILE.TXT", "data");
  tree.MakeLink("DLINK", outside.Path("DIR"));
  tree.MakeLink("FLINK.TXT", outside.Path("FILE.TXT"));
  tree.WriteFile("SUB/X.TXT");
  const test::KraxOutput out = Krax({"/RZV", "*.*"});
  EXPECT_EQ(outside.ReadFile("DIR/KEEP.TXT"), "data") << out.Text();
  EXPECT_EQ(outside.ReadFile("FILE.TXT"), "data");
  EXPECT_FALSE(tree.Exists("SUB"));
}

// Another file system mounted inside the tree is a directory the walk cannot enter: it reports
// it and leaves it whole, as on the default drive C=/ it leaves /proc and /sys alone.
TEST_F(KraxTest, AMountedFileSystemIsNeverEntered) {
  tree.WriteFile("A.TXT");
  tree.MakeDirectory("MNT");
  if (mount("krax-test", tree.Path("MNT").c_str(), "tmpfs", 0, nullptr) != 0) {
    GTEST_SKIP() << "cannot mount a tmpfs here";
  }
  tree.WriteFile("MNT/KEEP.TXT", "data");
  const test::KraxOutput out = Krax({"/RV", "*.*"});
  const bool kept = tree.ReadFile("MNT/KEEP.TXT") == "data";
  umount2(tree.Path("MNT").c_str(), MNT_DETACH);
  EXPECT_TRUE(kept) << out.Text();
  EXPECT_TRUE(out.Has(R"(C:\MNT - Cannot change to this directory (Invalid cross-device link))"))
      << out.Text();
  EXPECT_FALSE(tree.Exists("A.TXT"));
  EXPECT_TRUE(tree.Exists("MNT"));
}

// A file bound over an entry (as containers bind /etc/hosts) is another tree's: /SZ neither
// fills it, nor changes its mode, nor removes it; it is reported not deleted.
TEST_F(KraxTest, ABindMountedFileIsNeverFilledChangedOrRemoved) {
  test::TempTree outside;
  outside.WriteFile("HOSTS", "127.0.0.1 localhost");
  ASSERT_EQ(chmod(outside.Path("HOSTS").c_str(), 0444), 0);
  tree.WriteFile("HOSTS");
  tree.WriteFile("OTHER.TXT");
  const test::BindMount mount(outside.Path("HOSTS"), tree.Path("HOSTS"));
  if (!mount.mounted()) GTEST_SKIP() << "no bind mount here";
  const test::KraxOutput out = Krax({"/SZV", "*.*"});
  EXPECT_EQ(outside.ReadFile("HOSTS"), "127.0.0.1 localhost");
  struct stat status {};
  ASSERT_EQ(stat(outside.Path("HOSTS").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0444u);
  EXPECT_TRUE(out.Has(R"(C:\HOSTS - 19 - NOT deleted (Access denied))")) << out.Text();
  EXPECT_FALSE(tree.Exists("OTHER.TXT"));
  EXPECT_EQ(out.exit_code, 1);
}

// A directory the walk cannot enter is a failure the exit status tells.
TEST_F(KraxTest, ADirectoryThatCannotBeEnteredEndsWithExitOne) {
  test::TempTree outside;
  tree.MakeDirectory("MNT");
  const test::BindMount mount(outside.root(), tree.Path("MNT"));
  if (!mount.mounted()) GTEST_SKIP() << "no bind mount here";
  const test::KraxOutput out = Krax({"/R", "*.*"});
  EXPECT_TRUE(out.Has(R"(C:\MNT - Cannot change to this directory (Invalid cross-device link))"))
      << out.Text();
  EXPECT_EQ(out.exit_code, 1);
}

TEST_F(KraxTest, ZeroFillNeverWritesDataSharedWithOtherNames) {
  test::TempTree outside;
  outside.WriteFile("SHARED.TXT", "data");
  std::filesystem::create_hard_link(outside.Path("SHARED.TXT"), tree.Path("A.TXT"));
  const test::KraxOutput out = Krax({"/ZV", "A.TXT"});
  EXPECT_EQ(outside.ReadFile("SHARED.TXT"), "data");
  EXPECT_FALSE(tree.Exists("A.TXT"));  // the selected name is still erased
  EXPECT_TRUE(out.Has(R"(C:\A.TXT - 4 - NOT deleted)")) << out.Text();
  EXPECT_TRUE(out.Has("WARNING : Some files or directories couldn't be deleted."));
}

}  // namespace
}  // namespace krax

namespace krax {
namespace {

// Builds a chain of `levels` directories named D below `relative`, with one file at the bottom,
// through descriptors (the host path grows longer than PATH_MAX).
void MakeDeepTree(const test::TempTree& tree, int levels) {
  int directory = open(tree.root().c_str(), O_RDONLY | O_DIRECTORY);
  for (int level = 0; level < levels; ++level) {
    ASSERT_EQ(mkdirat(directory, "D", 0755), 0) << level;
    const int below = openat(directory, "D", O_RDONLY | O_DIRECTORY);
    close(directory);
    directory = below;
  }
  close(openat(directory, "X.TXT", O_WRONLY | O_CREAT, 0644));
  close(directory);
}

// No depth may crash the walk: a tree deeper than the stack of a recursive walk allowed is
// listed and then deleted whole, with its totals.
TEST_F(KraxTest, ATreeOfAnyDepthIsWalkedWithoutCrashing) {
  constexpr int kLevels = 25000;
  // In memory where that can be had: on a disk, removing so many levels takes minutes.
  const bool in_memory = mount("krax-test", tree.root().c_str(), "tmpfs", 0, nullptr) == 0;
  ASSERT_NO_FATAL_FAILURE(MakeDeepTree(tree, kLevels));
  const test::KraxOutput listed = Krax({"/LR", "X.TXT"});
  EXPECT_EQ(listed.exit_code, 0) << listed.errors;
  EXPECT_TRUE(listed.Has("Listed : 1 Files - 0 Directories - 0 Bytes."));
  const test::KraxOutput deleted = Krax({"/R", "*.*"});
  EXPECT_EQ(deleted.exit_code, 0) << deleted.errors;
  EXPECT_TRUE(
      deleted.Has("Deleted : 1 Files - " + std::to_string(kLevels) + " Directories - 0 Bytes."))
      << deleted.Text().substr(0, 2000);
  EXPECT_FALSE(tree.Exists("D"));
  if (in_memory) umount2(tree.root().c_str(), MNT_DETACH);
}

TEST_F(KraxTest, ExitStatusSaysWhetherEverythingSelectedWasHandled) {
  tree.WriteFile("A.TMP");
  tree.WriteFile("SUB/B.TMP");
  EXPECT_EQ(Krax({"*.TMP"}).exit_code, 0);
  // A specification that selects nothing is a failure a script can see, as a missing name is
  // to rm; the totals read as they always did, without the warning.
  for (const std::vector<std::string>& nothing :
       std::vector<std::vector<std::string>>{{"*.TMP"},
                                             {"/L", "NOPE.TXT"},
                                             {R"(C:\NODIR\*.*)"},
                                             {"Q:*.*"},
                                             {"/X", R"(\NOPE.TXT)"},
                                             {"/RX", R"(\NOPE.TXT)"}}) {
    const test::KraxOutput out = Krax(nothing);
    EXPECT_EQ(out.exit_code, 1) << ::testing::PrintToString(nothing) << out.Text();
    EXPECT_FALSE(out.Has("WARNING : Some files or directories couldn't be deleted.")) << out.Text();
  }
  EXPECT_EQ(Krax({"/RX", R"(\*.TMP)"}).exit_code, 0);  // one drive had a match
  test::TempTree outside;
  outside.WriteFile("SHARED.TXT", "data");
  std::filesystem::create_hard_link(outside.Path("SHARED.TXT"), tree.Path("B.TXT"));
  EXPECT_EQ(Krax({"/Z", "B.TXT"}).exit_code, 1);  // not wiped: the warning
}

}  // namespace
}  // namespace krax
