// The scan of one selection entry, driven through whole runs: the two passes, the filters, the
// questions and their three answers, the zero fill, list only, and the lines, totals and files
// left that each gives.
#include "kraxwin/engine/directory_scan.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/dos/attributes.h"
#include "tests/kraxwin/engine/engine_fixture.h"

namespace kraxwin {
namespace {

using Box = OptionBox;

// Every file holds 3 bytes. HID is a hidden directory; in F, HS is hidden and system, H only
// hidden, S only system, RO read-only.
void BuildTree(EngineDrives& drives) {
  // Each path is written through the host tree with forward slashes, and writing it also creates
  // its parent directories, so TMP/HID, TMP/SUB/DEEP and TMP/X.BAK exist only because a file is
  // written inside them.
  for (const char* file :
       {"TMP/A.BAK", "TMP/B.TXT", "TMP/HID/E.BAK", "TMP/SUB/C.BAK", "TMP/SUB/DEEP/D.BAK",
        "TMP/X.BAK/IN.TXT", "F/H.TXT", "F/HS.TXT", "F/N.TXT", "F/RO.TXT", "F/S.TXT", "Q/A.TXT",
        "Q/B.TXT", "Q/SUB/C.TXT", "Q/SUB/D.TXT", "Q/Z.TXT"}) {
    drives.c.WriteFile(file, "abc");
  }
  // The read-only bit is set on the host file before mounting, while hidden and system are set
  // afterwards through the DOS view.
  drives.c.SetReadOnly("F/RO.TXT", true);
  // `fs()` dereferences the pointer that `Mount` fills in, so the attribute calls below must come
  // after it.
  drives.Mount();
  using namespace dos::attr;
  dos::FileSystem& fs = drives.fs();
  // These are ASSERTs inside a void helper, so a failure ends only `BuildTree`; the calling test
  // still runs on.
  ASSERT_FALSE(dos::Failed(fs.SetAttributes("C:\\TMP\\HID", kHidden)));
  ASSERT_FALSE(dos::Failed(fs.SetAttributes("C:\\F\\HS.TXT", kHidden | kSystem | kArchive)));
  ASSERT_FALSE(dos::Failed(fs.SetAttributes("C:\\F\\H.TXT", kHidden | kArchive)));
  ASSERT_FALSE(dos::Failed(fs.SetAttributes("C:\\F\\S.TXT", kSystem | kArchive)));
}

// One row of the table: the boxes checked, whether the command is list only, the selection text,
// and the scripted answers, followed by everything the run must produce.
struct ScanCase {
  const char* name;
  std::set<Box> boxes;
  bool list_only;
  const char* selection;
  std::vector<Answer> answers;
  // Expected result lines, in the order the host receives them. A file line ends in a space, and a
  // directory line ends in "Dir." or a Deleted/NOT Deleted phrase.
  std::vector<std::string> lines;
  // Expected question or message texts, one for each dialog shown, each prefixed with "? " or "!
  // ".
  std::vector<std::string> dialogs;
  const char* totals;
  const char* top;  // the directory whose contents are compared
  // What `EngineDrives::Left` must return for `top` after the run: sorted paths relative to it,
  // with a trailing backslash on each directory.
  std::vector<std::string> left;
};

// The sorted contents of TMP as `BuildTree` leaves them, used by the rows that must change
// nothing.
const std::vector<std::string> kWholeTmp = {
    "A.BAK",   "B.TXT",        "HID\\",       "HID\\E.BAK",
    "SUB\\",   "SUB\\C.BAK",   "SUB\\DEEP\\", "SUB\\DEEP\\D.BAK",
    "X.BAK\\", "X.BAK\\IN.TXT"};

// In every totals text a directory adds 2048 bytes and a file its 3. For example, 4 files and 1
// directory give 4×3+2048=2060, and 6 files with 4 directories give 18+8192=8210.
const ScanCase kCases[] = {
    {"both passes list the mask at every depth and a matching directory whole",
     {Box::DeleteRecursively},
     true,
     "C:\\TMP\\*.BAK,",
     {},
     {"C:\\TMP\\A.BAK - 3 ", "C:\\TMP\\X.BAK\\IN.TXT - 3 ", "C:\\TMP\\X.BAK - Dir.",
      "C:\\TMP\\SUB\\C.BAK - 3 ", "C:\\TMP\\SUB\\DEEP\\D.BAK - 3 "},
     {},
     "4 Files, 1 Directories, 2060 Bytes",
     "TMP",
     kWholeTmp},
    {"both passes delete; the hidden directory is not searched; emptied directories go",
     {Box::DeleteRecursively},
     false,
     "C:\\TMP\\*.BAK,",
     {},
     {"C:\\TMP\\A.BAK - 3 - Deleted ", "C:\\TMP\\X.BAK\\IN.TXT - 3 - Deleted ",
      "C:\\TMP\\X.BAK - Dir. Deleted", "C:\\TMP\\SUB\\C.BAK - 3 - Deleted ",
      "C:\\TMP\\SUB\\DEEP\\D.BAK - 3 - Deleted "},
     {},
     "4 Files, 1 Directories, 2060 Bytes",
     "TMP",
     {"B.TXT", "HID\\", "HID\\E.BAK", "SUB\\", "SUB\\DEEP\\"}},
    {"first level only drops the subdirectory pass but still empties a matching directory",
     {Box::DeleteRecursively, Box::FirstLevelOnly},
     false,
     "C:\\TMP\\*.BAK,",
     {},
     {"C:\\TMP\\A.BAK - 3 - Deleted ", "C:\\TMP\\X.BAK\\IN.TXT - 3 - Deleted ",
      "C:\\TMP\\X.BAK - Dir. Deleted"},
     {},
     "2 Files, 1 Directories, 2054 Bytes",
     "TMP",
     {"B.TXT", "HID\\", "HID\\E.BAK", "SUB\\", "SUB\\C.BAK", "SUB\\DEEP\\", "SUB\\DEEP\\D.BAK"}},
    {"keep directories keeps the emptied directory, without a line",
     {Box::DeleteRecursively, Box::KeepDirectories},
     false,
     "C:\\TMP\\*.BAK,",
     {},
     {"C:\\TMP\\A.BAK - 3 - Deleted ", "C:\\TMP\\X.BAK\\IN.TXT - 3 - Deleted ",
      "C:\\TMP\\SUB\\C.BAK - 3 - Deleted ", "C:\\TMP\\SUB\\DEEP\\D.BAK - 3 - Deleted "},
     {},
     "4 Files, 0 Directories, 12 Bytes",
     "TMP",
     {"B.TXT", "HID\\", "HID\\E.BAK", "SUB\\", "SUB\\DEEP\\", "X.BAK\\"}},
    {"keep directories in list only lists no directory",
     {Box::DeleteRecursively, Box::KeepDirectories},
     true,
     "C:\\TMP\\X.BAK,",
     {},
     {"C:\\TMP\\X.BAK\\IN.TXT - 3 "},
     {},
     "1 Files, 0 Directories, 3 Bytes",
     "TMP",
     kWholeTmp},
    {"without recursion directories are reported not deleted and not counted",
     {},
     false,
     "C:\\TMP\\*.*,",
     {},
     {"C:\\TMP\\A.BAK - 3 - Deleted ", "C:\\TMP\\B.TXT - 3 - Deleted ",
      "C:\\TMP\\HID - Dir. NOT Deleted.", "C:\\TMP\\SUB - Dir. NOT Deleted.",
      "C:\\TMP\\X.BAK - Dir. NOT Deleted."},
     {},
     "2 Files, 0 Directories, 6 Bytes",
     "TMP",
     {"HID\\", "HID\\E.BAK", "SUB\\", "SUB\\C.BAK", "SUB\\DEEP\\", "SUB\\DEEP\\D.BAK", "X.BAK\\",
      "X.BAK\\IN.TXT"}},
    {"without recursion a listing shows directories as Dir.",
     {},
     true,
     "C:\\TMP\\*.*,",
     {},
     {"C:\\TMP\\A.BAK - 3 ", "C:\\TMP\\B.TXT - 3 ", "C:\\TMP\\HID - Dir.", "C:\\TMP\\SUB - Dir.",
      "C:\\TMP\\X.BAK - Dir."},
     {},
     "2 Files, 0 Directories, 6 Bytes",
     "TMP",
     kWholeTmp},
    {"with hidden files on, *.* takes everything, each directory after its contents",
     {Box::DeleteRecursively, Box::HiddenSystemFiles},
     false,
     "C:\\TMP\\*.*,",
     {},
     {"C:\\TMP\\A.BAK - 3 - Deleted ", "C:\\TMP\\B.TXT - 3 - Deleted ",
      "C:\\TMP\\HID\\E.BAK - 3 - Deleted ", "C:\\TMP\\HID - Dir. Deleted",
      "C:\\TMP\\SUB\\C.BAK - 3 - Deleted ", "C:\\TMP\\SUB\\DEEP\\D.BAK - 3 - Deleted ",
      "C:\\TMP\\SUB\\DEEP - Dir. Deleted", "C:\\TMP\\SUB - Dir. Deleted",
      "C:\\TMP\\X.BAK\\IN.TXT - 3 - Deleted ", "C:\\TMP\\X.BAK - Dir. Deleted"},
     {},
     "6 Files, 4 Directories, 8210 Bytes",
     "TMP",
     {}},
    {"filters off spare hidden-and-system and read-only files, without a line",
     {},
     false,
     "C:\\F\\*.*,",
     {},
     {"C:\\F\\H.TXT - 3 - Deleted ", "C:\\F\\N.TXT - 3 - Deleted ", "C:\\F\\S.TXT - 3 - Deleted "},
     {},
     "3 Files, 0 Directories, 9 Bytes",
     "F",
     {"HS.TXT", "RO.TXT"}},
    {"filters on take them, their attributes cleared first",
     {Box::HiddenSystemFiles, Box::ReadOnlyFiles},
     false,
     "C:\\F\\*.*,",
     {},
     {"C:\\F\\H.TXT - 3 - Deleted ", "C:\\F\\HS.TXT - 3 - Deleted ", "C:\\F\\N.TXT - 3 - Deleted ",
      "C:\\F\\RO.TXT - 3 - Deleted ", "C:\\F\\S.TXT - 3 - Deleted "},
     {},
     "5 Files, 0 Directories, 15 Bytes",
     "F",
     {}},
    {"file questions: yes, no, and cancel ends only the subdirectory's level",
     {Box::ConfirmFiles, Box::DeleteRecursively},
     false,
     "C:\\Q\\*.*,",
     {Answer::Yes, Answer::No, Answer::Cancel, Answer::Yes},
     {"C:\\Q\\A.TXT - 3 - Deleted ", "C:\\Q\\SUB - Dir. NOT Deleted (Directory not empty)",
      "C:\\Q\\Z.TXT - 3 - Deleted "},
     {"? C:\\Q\\A.TXT - Delete ?", "? C:\\Q\\B.TXT - Delete ?", "? C:\\Q\\SUB\\C.TXT - Delete ?",
      "? C:\\Q\\Z.TXT - Delete ?"},
     "2 Files, 0 Directories, 6 Bytes",
     "Q",
     {"B.TXT", "SUB\\", "SUB\\C.TXT", "SUB\\D.TXT"}},
    {"directory question answered no passes the directory over without a line",
     {Box::DeleteRecursively, Box::ConfirmDirectories},
     false,
     "C:\\Q\\*.*,",
     {Answer::No},
     {"C:\\Q\\A.TXT - 3 - Deleted ", "C:\\Q\\B.TXT - 3 - Deleted ", "C:\\Q\\Z.TXT - 3 - Deleted "},
     {"? C:\\Q\\SUB - Delete directory ?"},
     "3 Files, 0 Directories, 9 Bytes",
     "Q",
     {"SUB\\", "SUB\\C.TXT", "SUB\\D.TXT"}},
    {"directory question answered cancel ends the level there",
     {Box::DeleteRecursively, Box::ConfirmDirectories},
     false,
     "C:\\Q\\*.*,",
     {Answer::Cancel},
     {"C:\\Q\\A.TXT - 3 - Deleted ", "C:\\Q\\B.TXT - 3 - Deleted "},
     {"? C:\\Q\\SUB - Delete directory ?"},
     "2 Files, 0 Directories, 6 Bytes",
     "Q",
     {"SUB\\", "SUB\\C.TXT", "SUB\\D.TXT", "Z.TXT"}},
    {"directory question answered yes empties and removes it",
     {Box::DeleteRecursively, Box::ConfirmDirectories},
     false,
     "C:\\Q\\SUB,",
     {Answer::Yes},
     {"C:\\Q\\SUB\\C.TXT - 3 - Deleted ", "C:\\Q\\SUB\\D.TXT - 3 - Deleted ",
      "C:\\Q\\SUB - Dir. Deleted"},
     {"? C:\\Q\\SUB - Delete directory ?"},
     "2 Files, 1 Directories, 2054 Bytes",
     "Q",
     {"A.TXT", "B.TXT", "Z.TXT"}},
    {"list only asks nothing",
     {Box::ConfirmFiles, Box::DeleteRecursively, Box::ConfirmDirectories},
     true,
     "C:\\Q\\SUB,",
     {},
     {"C:\\Q\\SUB\\C.TXT - 3 ", "C:\\Q\\SUB\\D.TXT - 3 ", "C:\\Q\\SUB - Dir."},
     {},
     "2 Files, 1 Directories, 2054 Bytes",
     "Q",
     {"A.TXT", "B.TXT", "SUB\\", "SUB\\C.TXT", "SUB\\D.TXT", "Z.TXT"}},
};

// Each row gets a fresh `EngineDrives` and tree, so nothing a row deletes or asks carries into the
// next.
TEST(DirectoryScan, TableOfTreesOptionsAndAnswers) {
  for (const ScanCase& test : kCases) {
    // `SCOPED_TRACE` adds the row's name to any failure message raised below it in this iteration.
    SCOPED_TRACE(test.name);
    EngineDrives drives;
    BuildTree(drives);
    drives.host.checked = test.boxes;
    // The answers are consumed one per question, in order. The Q rows show that a Cancel answer
    // leaves the remaining answers unused once its level ends.
    drives.host.answers.assign(test.answers.begin(), test.answers.end());
    // A trailing comma ends the one selection entry. `list_only` is copied into the run state
    // before the engine starts.
    drives.RunCommand(test.selection, test.list_only);
    EXPECT_EQ(drives.host.lines, test.lines);
    EXPECT_EQ(drives.host.dialogs, test.dialogs);
    EXPECT_EQ(drives.host.totals_text, test.totals);
    EXPECT_EQ(EngineDrives::Left(drives.c, test.top), test.left);
    // No row, not even one answering Cancel, may mark the whole run cancelled; a Cancel answer
    // ends only a level.
    EXPECT_FALSE(drives.state.cancelled);
  }
}

// A file with other names is never overwritten, so it is reported not deleted, though its name
// is still erased; an empty file is zero-filled with nothing to write.
TEST_F(EngineTest, ZeroFillErasesAndNeverWritesSharedData) {
  // A second temporary tree outside both drives, so a hard link can reach data the drives do not
  // hold.
  test::TempTree outside;
  outside.WriteFile("TARGET.TXT", "data");
  c.WriteFile("Z/A.TXT", "abc");
  c.WriteFile("Z/EMPTY.TXT");
  // LINK.TXT and TARGET.TXT now share one inode, so LINK.TXT is a file with another name.
  std::filesystem::create_hard_link(outside.Path("TARGET.TXT"), c.Path("Z/LINK.TXT"));
  Mount();
  host.checked = {Box::FillWithZeroes};
  // Only the zero-fill box is checked, so nothing is recursive and Z holds just its three files.
  RunCommand("C:\\Z\\*.*,");
  EXPECT_EQ(host.lines, (std::vector<std::string>{"C:\\Z\\A.TXT - 3 - Erased ",
                                                  "C:\\Z\\EMPTY.TXT - 0 - Erased ",
                                                  "C:\\Z\\LINK.TXT - 4 - NOT Deleted"}));
  // The 4 bytes of LINK.TXT are not counted: 3 + 0 gives 3 bytes for the 2 erased files.
  EXPECT_EQ(host.totals_text, "2 Files, 0 Directories, 3 Bytes");
  EXPECT_EQ(Left(c, "Z"), std::vector<std::string>{});
  // The shared data stays unwritten even though the link's name under Z is gone.
  EXPECT_EQ(outside.ReadFile("TARGET.TXT"), "data");
}

// The poll comes before every entry found, skipped ones included, and once more when the walk
// ends; a stop ends every level at once.
TEST_F(EngineTest, StopPollBeforeEveryEntryEndsTheWholeWalk) {
  c.WriteFile("S/A.TXT", "abc");
  c.WriteFile("S/B.TXT", "abc");
  c.WriteFile("S/SUB/C.TXT", "abc");
  c.WriteFile("S/SUB/D.TXT", "abc");
  c.WriteFile("S/Z.TXT", "abc");
  Mount();
  host.checked = {Box::DeleteRecursively};
  // This list-only pass changes nothing, so the same tree is walked again below.
  RunCommand("C:\\S\\*.*,", true);
  // S holds ".", "..", A.TXT, B.TXT, SUB and Z.TXT; SUB holds ".", "..", C.TXT and D.TXT.
  EXPECT_EQ(host.polls, 6 + 4 + 1);

  // The host keeps lines and polls between runs, so both are reset before the second run.
  host.lines.clear();
  host.polls = 0;
  // Polls 1 to 5 are ., .., A.TXT, B.TXT and SUB in S; polls 6 to 8 are ., .. and C.TXT in SUB; so
  // poll 9 comes just before D.TXT.
  host.stop_at_poll = 5 + 4;  // before D.TXT of SUB
  RunCommand("C:\\S\\*.*,");
  EXPECT_TRUE(state.cancelled);
  EXPECT_EQ(host.lines,
            (std::vector<std::string>{"C:\\S\\A.TXT - 3 - Deleted ", "C:\\S\\B.TXT - 3 - Deleted ",
                                      "C:\\S\\SUB\\C.TXT - 3 - Deleted "}));
  EXPECT_EQ(host.totals_text, "3 Files, 0 Directories, 9 Bytes");
  // The stop leaves D.TXT in SUB, which is therefore kept, and Z.TXT, which S never reached.
  EXPECT_EQ(Left(c, "S"), (std::vector<std::string>{"SUB\\", "SUB\\D.TXT", "Z.TXT"}));
  // Even after a stop deep in SUB, the DOS current directory is back where the run started.
  EXPECT_EQ(fs().CurrentDirectory(), "C:\\");
}

TEST_F(EngineTest, AResultListThatRefusesALineStopsTheRun) {
  for (const char* file : {"L/A.TXT", "L/B.TXT", "L/C.TXT"})
    c.WriteFile(file, "abc");
  Mount();
  // Both refusal kinds must stop the run in the same way; only the message shown differs.
  for (const LineAdded refusal : {LineAdded::OutOfSpace, LineAdded::Refused}) {
    // Resetting the whole host clears lines, dialogs and the refusal settings from the previous
    // pass.
    host = {};
    // Only the first line, for A.TXT, is accepted. The line for B.TXT is refused, and its file
    // still counts as not taken in the totals.
    host.refuse_line_at = 1;
    host.refusal = refusal;
    RunCommand("C:\\L\\*.*,", true);
    EXPECT_TRUE(state.cancelled);
    EXPECT_EQ(host.lines, std::vector<std::string>{"C:\\L\\A.TXT - 3 "});
    EXPECT_EQ(host.dialogs,
              std::vector<std::string>{refusal == LineAdded::OutOfSpace ? "#20003" : "#20011"});
    EXPECT_EQ(host.totals_text, "1 Files, 0 Directories, 3 Bytes");
  }
}

// A directory moved away while the walk is inside it: what the user confirmed there is deleted,
// the walk comes back to the level it came from, and nothing outside its tree is touched.
TEST_F(EngineTest, ADirectoryMovedAwayDuringTheWalkTakesNothingElseWithIt) {
  for (const char* file : {"V/SUB/B.TXT", "V/SUB/C.TXT", "V/Z.TXT", "OUT/KEEP.TXT"})
    c.WriteFile(file, "abc");
  Mount();
  host.checked = {Box::ConfirmFiles, Box::DeleteRecursively};
  host.answers = {Answer::Yes, Answer::Yes, Answer::Yes};
  // The hook runs when a question opens, before its answer is taken, so SUB is moved while the
  // walk is inside it and about to delete B.TXT.
  host.on_question = [&](std::string_view question) {
    if (question == "C:\\V\\SUB\\B.TXT - Delete ?") {
      // The host rename leaves V holding only Z.TXT and carries B.TXT and C.TXT to OUT/SUB.
      std::filesystem::rename(c.Path("V/SUB"), c.Path("OUT/SUB"));
    }
  };
  RunCommand("C:\\V\\*.*,");
  // Both files of the moved SUB are still deleted. SUB cannot be removed under its old name, and
  // the walk returns to V and takes Z.TXT.
  EXPECT_EQ(host.lines,
            (std::vector<std::string>{
                "C:\\V\\SUB\\B.TXT - 3 - Deleted ", "C:\\V\\SUB\\C.TXT - 3 - Deleted ",
                "C:\\V\\SUB - Dir. NOT Deleted (File not found)", "C:\\V\\Z.TXT - 3 - Deleted "}));
  EXPECT_EQ(Left(c, "V"), std::vector<std::string>{});
  // OUT/SUB is left empty but is not removed, because it is no longer in the walked tree.
  EXPECT_EQ(Left(c, "OUT"), (std::vector<std::string>{"KEEP.TXT", "SUB\\"}));
}

// Deeper than the levels that keep a descriptor open, an ancestor moved away: the way back up
// cannot reach the level the walk came from, so the run stops there.
TEST_F(EngineTest, AnAncestorMovedAwayStopsTheRunOnTheWayUp) {
  // Seven directory levels under D1, with the one file F.TXT at the bottom.
  c.WriteFile("D1/D2/D3/D4/D5/D6/D7/F.TXT", "abc");
  c.WriteFile("D1/Z.TXT", "abc");
  c.WriteFile("OUT/KEEP.TXT", "abc");
  Mount();
  host.checked = {Box::ConfirmFiles, Box::DeleteRecursively};
  host.answers = {Answer::Yes};
  // Every question moves D2, but only F.TXT is asked about, so the hook runs once.
  host.on_question = [&](std::string_view) {
    std::filesystem::rename(c.Path("D1/D2"), c.Path("OUT/D2"));
  };
  RunCommand("C:\\D1\\*.*,");
  EXPECT_TRUE(state.cancelled);
  EXPECT_EQ(host.dialogs.back(), "! C:\\D1 - Cannot change to this directory (File not found)");
  // Z.TXT survives because the run stops before coming back to D1.
  EXPECT_EQ(Left(c, "D1"), std::vector<std::string>{"Z.TXT"});
  // OUT/D2 holds nothing: everything below it was removed inside the moved tree, but D2 itself
  // remains.
  EXPECT_EQ(Left(c, "OUT"), (std::vector<std::string>{"D2\\", "KEEP.TXT"}));
  EXPECT_EQ(fs().CurrentDirectory(), "C:\\");
}

// Deep trees are walked down and back up through every level without a word.
TEST_F(EngineTest, ADeepTreeIsWalkedWhole) {
  std::string path = "DEEP";
  // Levels L0 to L11, each holding A.TXT and Z.TXT, so the tree has 24 files in 12 directories.
  for (int level = 0; level < 12; ++level) {
    path += "/L" + std::to_string(level);
    c.WriteFile(path + "/A.TXT", "abc");
    c.WriteFile(path + "/Z.TXT", "abc");
  }
  Mount();
  host.checked = {Box::DeleteRecursively};
  RunCommand("C:\\DEEP\\*.*,");
  EXPECT_EQ(host.dialogs, std::vector<std::string>{});
  // 24×3 + 12×2048 = 72 + 24576 = 24648. DEEP itself is not matched by the mask, so only its
  // contents are removed.
  EXPECT_EQ(host.totals_text, "24 Files, 12 Directories, 24648 Bytes");
  EXPECT_EQ(Left(c, "DEEP"), std::vector<std::string>{});
}

// A walk never leaves its tree: a symbolic link is a file to it, erased as a name, and the
// directory it points to is never entered.
TEST_F(EngineTest, SymbolicLinksAreNeverFollowed) {
  test::TempTree outside;
  outside.WriteFile("KEEP/IN.TXT", "abc");
  // LINK inside W is a symbolic link to KEEP in the outside tree.
  c.MakeLink("W/LINK", outside.Path("KEEP"));
  c.WriteFile("W/A.TXT", "abc");
  Mount();
  // Every filter is on, so no attribute can explain why the linked directory is spared.
  host.checked = {Box::DeleteRecursively, Box::HiddenSystemFiles, Box::ReadOnlyFiles};
  RunCommand("C:\\W\\*.*,");
  EXPECT_TRUE(outside.Exists("KEEP/IN.TXT"));
  // W is empty, so the link's name itself was removed.
  EXPECT_EQ(Left(c, "W"), std::vector<std::string>{});
}

}  // namespace
}  // namespace kraxwin
