// Whole runs over a selection: the entry loop, drives and directories, across partitions, the
// date bound, the stop, the restored directory and what the panel is shown before and after.
#include "kraxwin/engine/deletion_run.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <new>
#include <set>
#include <string>
#include <vector>

#include "tests/kraxwin/engine/engine_fixture.h"

namespace kraxwin {
namespace {

using Box = OptionBox;

using test::LocalTime;

// C: holds TMP (A.BAK, B.TXT) and A.TMP at its root, the run starting in C:\WORK; D: holds
// OLD\X.TXT and B.TMP at its root. Every file holds 3 bytes.
void BuildDrives(EngineDrives& drives) {
  // WORK/W.TXT makes the WORK directory exist. None of the Kept lists name it, so the table tests
  // never check it.
  for (const char* file : {"TMP/A.BAK", "TMP/B.TXT", "A.TMP", "WORK/W.TXT"})
    drives.c.WriteFile(file, "abc");
  for (const char* file : {"OLD/X.TXT", "B.TMP"})
    drives.d.WriteFile(file, "abc");
  // The run starts in C:\WORK, and every table case checks that it returns there.
  drives.Mount("WORK");
}

// One selection run on fresh drives. Its lines and dialogs are compared in full and in order.
// left_on_c and left_on_d list the watched files that survive, in the order Kept checks them.
struct EntryCase {
  const char* name;
  std::set<Box> boxes;
  std::string selection;
  std::vector<std::string> lines;
  std::vector<std::string> dialogs;
  std::vector<std::string> left_on_c;  // of A.TMP, TMP\A.BAK, TMP\B.TXT
  std::vector<std::string> left_on_d;  // of B.TMP, OLD\X.TXT
};

// Returns the members of `paths` that still exist, in the order given, so an expectation must list
// survivors in that same order.
std::vector<std::string> Kept(const test::TempTree& tree, const std::vector<const char*>& paths) {
  std::vector<std::string> kept;
  for (const char* path : paths) {
    if (tree.Exists(path)) kept.push_back(path);
  }
  return kept;
}

// In the host path case the blanks plus the 12 characters of C:\TMP\A.BAK make PATH_MAX - 1
// characters, one short of the limit, which leaves room for a terminator. The next case's entry is
// longer than PATH_MAX by itself.
const EntryCase kEntryCases[] = {
    {"each entry in its own drive and directory, with either separator and leading blanks",
     {},
     "C:\\TMP\\*.BAK; D:\\OLD\\*.*,",
     {"C:\\TMP\\A.BAK - 3 - Deleted ", "D:\\OLD\\X.TXT - 3 - Deleted "},
     {},
     {"A.TMP", "TMP/B.TXT"},
     {"B.TMP"}},
    {"a separator first ends the run before anything",
     {},
     ",C:\\TMP\\*.*",
     {},
     {"#20013"},
     {"A.TMP", "TMP/A.BAK", "TMP/B.TXT"},
     {"B.TMP", "OLD/X.TXT"}},
    {"a directory that cannot be entered is skipped and the run goes on",
     {},
     "C:\\NOPE\\*.*,C:\\TMP\\A.BAK,",
     {"C:\\TMP\\A.BAK - 3 - Deleted "},
     {"! Cannot change to this directory :\n\\NOPE (File not found)"},
     {"A.TMP", "TMP/B.TXT"},
     {"B.TMP", "OLD/X.TXT"}},
    {"a drive that does not exist is never replaced by another one",
     {},
     "Q:\\*.*,",
     {},
     {"! Cannot change to this directory :\nQ:\\", "#20013"},
     {"A.TMP", "TMP/A.BAK", "TMP/B.TXT"},
     {"B.TMP", "OLD/X.TXT"}},
    {"across partitions, a root entry without a drive goes to every selected drive",
     {Box::DeleteRecursively, Box::AcrossPartitions},
     "\\*.TMP,",
     {"C:\\A.TMP - 3 - Deleted ", "D:\\B.TMP - 3 - Deleted "},
     {},
     {"TMP/A.BAK", "TMP/B.TXT"},
     {"OLD/X.TXT"}},
    {"across partitions, an entry with a drive stays on it",
     {Box::DeleteRecursively, Box::AcrossPartitions},
     "C:\\*.TMP,",
     {"C:\\A.TMP - 3 - Deleted "},
     {},
     {"TMP/A.BAK", "TMP/B.TXT"},
     {"B.TMP", "OLD/X.TXT"}},
    {"across partitions needs recursion: without it the current drive only",
     {Box::AcrossPartitions},
     "\\*.TMP,",
     {"C:\\A.TMP - 3 - Deleted "},
     {},
     {"TMP/A.BAK", "TMP/B.TXT"},
     {"B.TMP", "OLD/X.TXT"}},
    {"a name that DOS would cut is refused, never cut to another file's name",
     {},
     "C:\\TMP\\A.BAKUP,C:\\TMP\\A.B.K,C:\\TMP\\B.TXT,",
     {"C:\\TMP\\B.TXT - 3 - Deleted "},
     {"! Name too long for DOS (8 characters, a dot and 3), entry skipped :\nC:\\TMP\\A.BAKUP",
      "! Name too long for DOS (8 characters, a dot and 3), entry skipped :\nC:\\TMP\\A.B.K"},
     {"A.TMP", "TMP/A.BAK"},
     {"B.TMP", "OLD/X.TXT"}},
    {"an entry as long as the longest host path is still taken (leading blanks count)",
     {},
     std::string(PATH_MAX - 1 - 12, ' ') + "C:\\TMP\\A.BAK,",
     {"C:\\TMP\\A.BAK - 3 - Deleted "},
     {},
     {"A.TMP", "TMP/B.TXT"},
     {"B.TMP", "OLD/X.TXT"}},
    {"an entry longer than any host path ends the run there, earlier entries done",
     {},
     "C:\\TMP\\A.BAK,C:\\" + std::string(PATH_MAX, 'X') + ",C:\\A.TMP,",
     {"C:\\TMP\\A.BAK - 3 - Deleted "},
     {"#20012"},
     {"A.TMP", "TMP/B.TXT"},
     {"B.TMP", "OLD/X.TXT"}},
};

TEST(DeletionRun, TableOfSelections) {
  for (const EntryCase& test : kEntryCases) {
    SCOPED_TRACE(test.name);
    EngineDrives drives;
    BuildDrives(drives);
    // Indices 2 and 3 are both marked selected. The across partitions cases rely on this to reach
    // D:\B.TMP from a root entry that names no drive.
    drives.state.selected_drives[2] = drives.state.selected_drives[3] = true;
    drives.host.checked = test.boxes;
    drives.RunCommand(test.selection);
    EXPECT_EQ(drives.host.lines, test.lines);
    EXPECT_EQ(drives.host.dialogs, test.dialogs);
    EXPECT_EQ(Kept(drives.c, {"A.TMP", "TMP/A.BAK", "TMP/B.TXT"}), test.left_on_c);
    EXPECT_EQ(Kept(drives.d, {"B.TMP", "OLD/X.TXT"}), test.left_on_d);
    // Back where the run began; the other drive stays where the run left it.
    EXPECT_EQ(drives.fs().CurrentDirectory(), "C:\\WORK");
  }
}

// Moving the process into D's root first shows that the run leaves the process's working directory
// where it found it.
TEST_F(EngineTest, BeforeAndAfterARunThePanelShowsWhatItShould) {
  BuildDrives(*this);
  ASSERT_EQ(chdir(d.root().c_str()), 0);
  const std::string selection = "C:\\TMP\\*.*,D:\\OLD\\*.*,";
  RunCommand(selection);
  // The walk never moves the process's working directory.
  char working[PATH_MAX];
  ASSERT_NE(getcwd(working, sizeof working), nullptr);
  EXPECT_EQ(working, d.root());
  // A.BAK, B.TXT and X.TXT at 3 bytes each give 3 files and 9 bytes. After a full run the
  // selection field is cleared, and the selection itself is kept in last_selection.
  EXPECT_EQ(host.totals_text, "3 Files, 0 Directories, 9 Bytes");
  EXPECT_EQ(host.quit_button_text, "Quit");
  EXPECT_EQ(host.cursor, Cursor::Arrow);
  EXPECT_EQ(host.selection_text, "");
  EXPECT_EQ(state.last_selection, selection);
  EXPECT_EQ(state.start_directory, "C:\\WORK");
  // D: keeps D:\OLD, the directory its entry left it in, while C: goes back to the start
  // directory.
  EXPECT_EQ(fs().CurrentDirectory(3), "D:\\OLD");
}

// The totals text is set in advance so the test can show that a refused date leaves it as it was.
// With month first, 13/01/95 reads month 13, which is out of range.
TEST_F(EngineTest, AnIncorrectDateEndsTheRunBeforeAnythingElse) {
  BuildDrives(*this);
  host.checked = {Box::DeleteAccordingDate, Box::OlderThan};
  state.month_first = true;
  host.date_text = "13/01/95";
  host.totals_text = "1 Files, 0 Directories, 3 Bytes";
  RunCommand("C:\\TMP\\*.*,");
  EXPECT_EQ(host.dialogs, std::vector<std::string>{"#20008"});
  EXPECT_EQ(host.selection_text, "C:\\TMP\\*.*,");
  EXPECT_EQ(host.totals_text, "1 Files, 0 Directories, 3 Bytes");
  // "&Quit" stays and the selection text is kept, unlike after a completed run, which shows "Quit"
  // and an empty field.
  EXPECT_EQ(host.quit_button_text, "&Quit");
  EXPECT_EQ(host.cursor, Cursor::Arrow);
  EXPECT_FALSE(state.last_selection);
  EXPECT_TRUE(c.Exists("TMP/A.BAK"));
}

struct DateCase {
  const char* name;
  bool month_first;
  const char* date;
  bool older;
  std::vector<std::string> taken;
};

// The bound excludes the day itself, at both of its edges, in both orders of the field; years
// from 2044 on set the top bit of the packed date and still come after the earlier ones.
TEST(DeletionRun, DateBoundsAtTheDaysEdges) {
  // The day bound excludes the day itself: older than 12/31/94 takes only EVE (Dec 30 23:59:58)
  // and none of the Dec 31 files. Newer than 31/12/94 skips LAST at 23:59:58 and takes NEXT and
  // the 2050 file. 01.01.79 reads as 2079, so all six files are older. The expected names are
  // listed in the order the host received the lines.
  const DateCase cases[] = {
      {"older than, month first", true, "12/31/94", true, {"EVE.TXT"}},
      {"newer than, day first", false, "31/12/94", false, {"LATE.TXT", "NEXT.TXT"}},
      {"older than 2079 takes a file of 2050",
       false,
       "01.01.79",
       true,
       {"DAY.TXT", "EVE.TXT", "LAST.TXT", "LATE.TXT", "MIDNIGHT.TXT", "NEXT.TXT"}},
  };
  for (const DateCase& test : cases) {
    SCOPED_TRACE(test.name);
    EngineDrives drives;
    const struct {
      const char* name;
      std::time_t when;
    } files[] = {
        {"EVE.TXT", LocalTime(1994, 12, 30, 23, 59, 58)},
        {"MIDNIGHT.TXT", LocalTime(1994, 12, 31, 0, 0, 0)},
        {"DAY.TXT", LocalTime(1994, 12, 31, 8, 0, 0)},
        {"LAST.TXT", LocalTime(1994, 12, 31, 23, 59, 58)},
        {"NEXT.TXT", LocalTime(1995, 1, 1, 0, 0, 0)},
        {"LATE.TXT", LocalTime(2050, 6, 1, 12, 0, 0)},
    };
    for (const auto& file : files) {
      drives.c.WriteFile(std::string("DATED/") + file.name, "abc");
      drives.c.SetModified(std::string("DATED/") + file.name, file.when);
    }
    drives.Mount();
    drives.state.month_first = test.month_first;
    drives.host.date_text = test.date;
    drives.host.checked = {Box::DeleteAccordingDate};
    if (test.older) drives.host.checked.insert(Box::OlderThan);
    drives.RunCommand("C:\\DATED\\*.*,", true);
    std::vector<std::string> taken;
    for (const std::string& line : drives.host.lines)
      taken.push_back(line.substr(9, line.find(' ') - 9));
    EXPECT_EQ(taken, test.taken);
  }
}

// Three entries of two files each; the stop comes during the first, the second or the last,
// and nothing after it is handled.
TEST(DeletionRun, AStopAtTheFirstAMiddleOrTheLastEntry) {
  // Each directory gives 5 polls: before ".", "..", A.TXT and B.TXT, and at its end.
  const struct {
    // The polls are counted across all entries. Poll 2 falls before ".." in E1, so nothing is
    // deleted. Poll 9 falls before E2\B.TXT (6 to 9 in E2), so E1's files and E2\A.TXT are gone.
    // Poll 14 falls before E3\B.TXT, so only that file is left.
    int stop_at_poll;
    std::vector<std::string> left;
  } cases[] = {
      {2, {"E1/A.TXT", "E1/B.TXT", "E2/A.TXT", "E2/B.TXT", "E3/A.TXT", "E3/B.TXT"}},
      {9, {"E2/B.TXT", "E3/A.TXT", "E3/B.TXT"}},
      {14, {"E3/B.TXT"}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.stop_at_poll);
    EngineDrives drives;
    const std::vector<const char*> files = {"E1/A.TXT", "E1/B.TXT", "E2/A.TXT",
                                            "E2/B.TXT", "E3/A.TXT", "E3/B.TXT"};
    for (const char* file : files)
      drives.c.WriteFile(file, "abc");
    drives.Mount();
    drives.host.stop_at_poll = test.stop_at_poll;
    drives.RunCommand("C:\\E1\\*.*,C:\\E2\\*.*,C:\\E3\\*.*,");
    EXPECT_TRUE(drives.state.cancelled);
    EXPECT_EQ(Kept(drives.c, files), test.left);
    // Each deleted file printed one line and counted 3 bytes.
    const std::size_t deleted = files.size() - test.left.size();
    EXPECT_EQ(drives.host.lines.size(), deleted);
    // A stopped run shows its totals, even with no line.
    EXPECT_EQ(drives.host.totals_text, std::to_string(deleted) + " Files, 0 Directories, " +
                                           std::to_string(3 * deleted) + " Bytes");
    EXPECT_EQ(drives.host.dialogs, std::vector<std::string>{});
    EXPECT_EQ(drives.host.quit_button_text, "Quit");
    // Even a stopped run goes back to C:\, the directory it began in.
    EXPECT_EQ(drives.fs().CurrentDirectory(), "C:\\");
  }
}

TEST_F(EngineTest, PathsAreNeverCutAndTotalsPast2GiBAreTrue) {
  std::string deep = "DEEP";
  std::string dos_path = "C:";
  // Twenty levels of \DIRECTRY add 180 characters, and the whole path must appear in the line
  // without being cut.
  for (int level = 0; level < 20; ++level) {
    deep += "/DIRECTRY";
    dos_path += "\\DIRECTRY";
  }
  c.WriteFile(deep + "/A.TXT", "abc");
  c.WriteFile("BIG/HUGE.DAT");
  // 3LL << 30 is 3221225472 bytes in a sparse file, so no disk space is used. With the 3-byte file
  // the total is 3221225475, more than a signed 32-bit count can hold (2147483647).
  ASSERT_EQ(truncate(c.Path("BIG/HUGE.DAT").c_str(), 3LL << 30), 0);  // sparse
  Mount();
  // substr(2) drops the "C:" so that the entry reads C:\DEEP\DIRECTRY...\A.TXT.
  RunCommand("C:\\DEEP" + dos_path.substr(2) + "\\A.TXT,C:\\BIG\\*.*", true);
  EXPECT_EQ(host.lines, (std::vector<std::string>{"C:\\DEEP" + dos_path.substr(2) + "\\A.TXT - 3 ",
                                                  "C:\\BIG\\HUGE.DAT - 3221225472 "}));
  EXPECT_EQ(host.totals_text, "2 Files, 0 Directories, 3221225475 Bytes");
}

// Deleting C:\WORK recursively removes the directory the run started in, so the return to the
// start directory falls back to the root of C:.
TEST_F(EngineTest, TheStartDirectoryGoneTheRunEndsAtTheRootOfItsDrive) {
  BuildDrives(*this);
  host.checked = {Box::DeleteRecursively};
  RunCommand("C:\\WORK,");
  EXPECT_FALSE(c.Exists("WORK"));
  EXPECT_EQ(fs().CurrentDirectory(), "C:\\");
}

// A host whose selection cannot be copied, as when memory runs out.
class HostOutOfMemory : public test::ScriptedHost {
 public:
  // Every call that asks for the selection throws, as when a copy cannot be allocated.
  std::string SelectionText() override { throw std::bad_alloc(); }
};

// DELETEFICDIR is called directly. The failure gives its two dialogs in order, destroys the host
// and moves to the windows directory, and nothing is deleted.
TEST(DeletionRun, NoMemoryForTheSelectionStopsTheProgramInTheWindowsDirectory) {
  EngineDrives drives;
  BuildDrives(drives);
  HostOutOfMemory host;
  host.windows_directory = "D:\\OLD";
  Engine engine{drives.state, drives.fs(), host};
  DELETEFICDIR(engine);
  EXPECT_EQ(host.dialogs, (std::vector<std::string>{"#20003", "#20009"}));
  EXPECT_TRUE(host.destroyed);
  EXPECT_EQ(drives.fs().CurrentDirectory(), "D:\\OLD");
  EXPECT_TRUE(drives.c.Exists("TMP/A.BAK"));
}

// ARRETKRAX changes to the directory it is given before showing the stop and destroying the host.
TEST_F(EngineTest, ArretKraxGoesToTheDirectoryShowsStoppedAndEndsTheProgram) {
  BuildDrives(*this);
  Engine stop = engine();
  ARRETKRAX(stop, "C:\\TMP");
  EXPECT_EQ(fs().CurrentDirectory(), "C:\\TMP");
  EXPECT_EQ(host.dialogs, std::vector<std::string>{"#20009"});
  EXPECT_TRUE(host.destroyed);
}

}  // namespace
}  // namespace kraxwin
