// The file question and the title screen, in process on a temporary drive.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "krax/console_output.h"
#include "krax/deletion_walk.h"
#include "krax/krax.h"
#include "krax/specifications.h"
#include "platform/dos/short_name.h"
#include "tests/support/scoped_faults.h"
#include "tests/support/scripted_keyboard.h"
#include "tests/support/temp_tree.h"
#include "tests/support/tree_drives.h"

namespace krax {
namespace {

class KraxInProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs_ = test::MountTree(tree_, "", seam_);
    ASSERT_TRUE(fs_);
    program_ = dos::ProgramDirectory::At(tree_.root(), seam_);
  }
  Krax MakeKrax(console::Keyboard& keyboard) { return Krax{*fs_, *program_, screen_, keyboard}; }

  test::TempTree tree_;
  const std::shared_ptr<test::FaultSeam> seam_ = std::make_shared<test::FaultSeam>();
  std::unique_ptr<dos::FileSystem> fs_;
  std::unique_ptr<dos::ProgramDirectory> program_;
  console::Screen screen_;
  console::ScriptedKeyboard keyboard_;
};

// An extended key arrives as 0 and its scan code; End's scan code is an O, which must not be
// taken for a yes.
TEST_F(KraxInProcessTest, ExtendedKeysNeverAnswerAQuestion) {
  tree_.WriteFile("A.TMP");
  console::ScriptedKeyboard keys({0, console::scan::kEnd, 'n'});
  Krax krax = MakeKrax(keys);
  krax.options.confirm_each = true;
  std::ignore = ScanDirectory(krax, "*.TMP");  // what it did is checked below
  EXPECT_TRUE(tree_.Exists("A.TMP"));
  EXPECT_EQ(keys.KeysLeft(), 0u);
}

// Keys that look at the screen as each one is read: what the user sees while krax waits.
class WatchingKeyboard : public console::ScriptedKeyboard {
 public:
  WatchingKeyboard(std::string_view keys, const console::Screen& screen)
      : ScriptedKeyboard(keys), screen_(screen) {}
  int ReadKey() override {
    const std::string row = screen_.RowText(screen_.WhereY());
    seen.push_back(row + " @" + std::to_string(screen_.WhereX()));
    return ScriptedKeyboard::ReadKey();
  }
  std::vector<std::string> seen;

 private:
  const console::Screen& screen_;
};

TEST_F(KraxInProcessTest, QuestionsShowTheDefaultAnswerUnderTheCursor) {
  tree_.WriteFile("A.TMP");
  tree_.MakeDirectory("B.TMP");
  WatchingKeyboard keys("nn", screen_);
  Krax krax = MakeKrax(keys);
  krax.options.confirm_each = true;
  krax.options.recursive = true;
  std::ignore = ScanDirectory(krax, "*.TMP");  // what it did is checked below
  EXPECT_EQ(keys.seen, (std::vector<std::string>{R"(C:\A.TMP - Delete (Y/Z/N) ? N @29)",
                                                 R"(C:\B.TMP - Delete directory (Y/N) ? N @37)"}));
}

// An alias in a question comes with the host name it stands for.
TEST_F(KraxInProcessTest, QuestionsShowTheHostNameOfAnAlias) {
  tree_.WriteFile("notes.bakup");
  tree_.MakeDirectory("old backups.bak");
  WatchingKeyboard keys("nn", screen_);
  Krax krax = MakeKrax(keys);
  krax.options.confirm_each = true;
  krax.options.recursive = true;
  std::ignore = ScanDirectory(krax, "*.BAK");  // what it asked is checked below
  ASSERT_EQ(keys.seen.size(), 2u);
  EXPECT_TRUE(keys.seen[0].starts_with(R"(C:\)" + dos::HashAlias("notes.bakup") +
                                       " (notes.bakup) - Delete (Y/Z/N) ? N @"))
      << keys.seen[0];
  EXPECT_TRUE(keys.seen[1].starts_with(R"(C:\)" + dos::HashAlias("old backups.bak") +
                                       " (old backups.bak) - Delete directory (Y/N) ? N @"))
      << keys.seen[1];
}

TEST_F(KraxInProcessTest, DrawTitleBrightensFourRowsAndLeavesTheWindowBelow) {
  Krax krax = MakeKrax(keyboard_);
  krax.title_options = "[/CR]";
  krax.arguments.parameters = {"/V", "*.BAK"};
  SayLine(krax, "earlier output");
  DrawTitle(krax, TitleMode::Run);
  EXPECT_EQ(screen_.RowText(1), "KRAX [/CR] /V *.BAK");
  EXPECT_EQ(screen_.RowText(2), "the Omnierase command v1.00");
  EXPECT_EQ(screen_.RowText(3), std::string(console::kColumns, '\xC4'));
  EXPECT_EQ(screen_.RowText(4), "Type <ESC> to stop KRAX action.");
  EXPECT_EQ(screen_.RowText(5), "");
  for (int row = 1; row <= 4; ++row) {
    EXPECT_EQ(screen_.At(1, row).intensity, console::Intensity::High) << row;
  }
  SayLine(krax, "work");
  EXPECT_EQ(screen_.RowText(6), "work");
  EXPECT_EQ(screen_.At(1, 6).intensity, console::Intensity::Normal);

  DrawTitle(krax, TitleMode::Help);  // the options are shown in run mode only
  EXPECT_EQ(screen_.RowText(1), "KRAX /V *.BAK");
  EXPECT_EQ(screen_.RowText(4).substr(0, 7), "\x18 and \x19");
  EXPECT_EQ(screen_.RowText(6), "");
}

}  // namespace
}  // namespace krax

namespace krax {
namespace {

// Faults injected into the DOS layer under the walk: each failure it meets is reported.
class WalkFaultsTest : public KraxInProcessTest {
 protected:
  // Every row the screen shows, one a line.
  std::string Shown() const {
    std::string text;
    for (int row = 1; row <= console::kRows; ++row) {
      if (!screen_.RowText(row).empty()) text += screen_.RowText(row) + "\n";
    }
    return text;
  }
};

// A directory that opens but whose read fails is not an empty one: it is reported, the run
// ends with the warning, and it is not removed.
TEST_F(WalkFaultsTest, AnUnreadableDirectoryIsReportedWithTheWarning) {
  tree_.WriteFile("BAD/KEEP.TXT", "data");
  tree_.WriteFile("OK/GONE.TXT");
  Krax krax = MakeKrax(keyboard_);
  krax.options.recursive = true;
  test::ScopedFaults faults(*seam_, [&](dos::HostCall call, std::string_view) {
    return call == dos::HostCall::List && krax.fs.CurrentDirectory() == "C:\\BAD" ? EIO : 0;
  });
  EXPECT_EQ(ScanDirectory(krax, "*.*"), RunEnd::Finished);
  EXPECT_NE(Shown().find("C:\\BAD - Cannot change to this directory (Input/output error)\n"),
            std::string::npos)
      << Shown();
  EXPECT_TRUE(krax.totals.warning);
  EXPECT_TRUE(tree_.Exists("BAD/KEEP.TXT"));
  EXPECT_FALSE(tree_.Exists("OK"));
  EXPECT_EQ(krax.fs.CurrentDirectory(), "C:\\");
}

// The tree is moved away while the walk is deep in it: the way up no longer leads where the
// walk came from, so the walk stops there instead of going on in the directory the tree was
// moved into.
TEST_F(WalkFaultsTest, ATreeMovedMidWalkStopsTheWayUp) {
  tree_.WriteFile("A/B/C/D/E/F/G/X.TXT");
  tree_.WriteFile("ELSEWHERE/KEEP.TXT", "data");
  Krax krax = MakeKrax(keyboard_);
  krax.options.recursive = true;
  ASSERT_EQ(krax.fs.ChangeDirectory("A"), dos::Error::None);
  bool moved = false;
  test::ScopedFaults faults(*seam_, [&](dos::HostCall call, std::string_view name) {
    // Far below, the parent's descriptor was closed: it is found again through "..".
    if (call == dos::HostCall::Open && name == ".." && !moved) {
      moved = std::rename(tree_.Path("A/B/C/D").c_str(), tree_.Path("ELSEWHERE/D").c_str()) == 0;
    }
    return 0;
  });
  std::ignore = ScanDirectory(krax, "*.*");  // what it did is checked below
  EXPECT_TRUE(moved);
  EXPECT_EQ(tree_.ReadFile("ELSEWHERE/KEEP.TXT"), "data");
  EXPECT_NE(Shown().find("C:\\A\\B\\C - Cannot change to this directory (File not found)\n"),
            std::string::npos)
      << Shown();
  EXPECT_TRUE(tree_.Exists("A/B/C"));
}

// A failed flush means the zeroes may not be on the device: the file is reported NOT deleted
// (its name is still erased) and the run ends with the warning.
TEST_F(WalkFaultsTest, AFailedFlushIsAFailedZeroFill) {
  tree_.WriteFile("A.TXT", "secret");
  Krax krax = MakeKrax(keyboard_);
  krax.options.zero_fill = true;
  krax.options.verbose = true;
  test::ScopedFaults faults(*seam_, [](dos::HostCall call, std::string_view) {
    return call == dos::HostCall::Flush ? EIO : 0;
  });
  std::ignore = ScanDirectory(krax, "A.TXT");  // what it did is checked below
  EXPECT_NE(Shown().find("C:\\A.TXT - 6 - NOT deleted"), std::string::npos) << Shown();
  EXPECT_TRUE(krax.totals.warning);
  EXPECT_EQ(krax.totals.files, 0);
}

// Ctrl+C during the zero fill of the last file: that file is finished, then the run stops
// rather than ending as if nothing was asked.
TEST_F(WalkFaultsTest, AStopAskedDuringTheLastZeroFillIsNotForgotten) {
  tree_.WriteFile("A.TXT", std::string(3 << 20, 'x'));
  console::ScriptedKeyboard keys;
  Krax krax = MakeKrax(keys);
  krax.options.zero_fill = true;
  test::ScopedFaults faults(*seam_, [&](dos::HostCall call, std::string_view) {
    if (call == dos::HostCall::Write) {
      keys = console::ScriptedKeyboard({console::kEsc});
      keys.ReportWaitingKeys(true);
    }
    return 0;
  });
  EXPECT_EQ(ScanDirectory(krax, "*.*"), RunEnd::Stopped);
  EXPECT_FALSE(tree_.Exists("A.TXT"));
  EXPECT_EQ(krax.totals.files, 1);
}

// An erase the system refuses after the user asked for a zero fill: the data stays whole, since
// nothing is written to a file before its name is gone.
TEST_F(WalkFaultsTest, ARefusedEraseLeavesTheFileUnfilled) {
  tree_.WriteFile("A.TXT", "secret");
  Krax krax = MakeKrax(keyboard_);
  krax.options.zero_fill = true;
  krax.options.verbose = true;
  test::ScopedFaults faults(*seam_, [](dos::HostCall call, std::string_view) {
    return call == dos::HostCall::Unlink ? EPERM : 0;
  });
  std::ignore = ScanDirectory(krax, "A.TXT");
  EXPECT_NE(Shown().find("C:\\A.TXT - 6 - NOT deleted (Access denied)"), std::string::npos)
      << Shown();
  EXPECT_EQ(tree_.ReadFile("A.TXT"), "secret");
  EXPECT_TRUE(krax.totals.warning);
}

// A file whose status cannot be read is reported, not passed over, and nothing is done to it;
// in a directory large enough for its entries to be looked at ahead, on another thread.
TEST_F(WalkFaultsTest, AnUnreadableStatusIsReportedWithTheWarning) {
  tree_.WriteFile("BAD.TXT", "data");
  tree_.WriteFile("GOOD.TXT");
  for (int i = 0; i < 100; ++i)
    tree_.WriteFile("KEEP" + std::to_string(i) + ".DAT");
  Krax krax = MakeKrax(keyboard_);
  krax.options.verbose = true;
  test::ScopedFaults faults(*seam_, [](dos::HostCall call, std::string_view name) {
    return call == dos::HostCall::Stat && name == "BAD.TXT" ? EIO : 0;
  });
  EXPECT_EQ(ScanDirectory(krax, "*.TXT"), RunEnd::Finished);
  EXPECT_NE(Shown().find("C:\\BAD.TXT - NOT deleted (Input/output error)\n"), std::string::npos)
      << Shown();
  EXPECT_TRUE(krax.totals.warning);
  EXPECT_EQ(tree_.ReadFile("BAD.TXT"), "data");
  EXPECT_FALSE(tree_.Exists("GOOD.TXT"));
  EXPECT_TRUE(tree_.Exists("KEEP99.DAT"));
  EXPECT_EQ(krax.totals.files, 1);
}

// Esc on the first drive of a run across drives ends the run: the next drive is not begun.
TEST_F(WalkFaultsTest, AStopOnOneDriveIsNotCarriedOnToTheNext) {
  test::TempTree other;
  tree_.WriteFile("A.TMP");
  tree_.WriteFile("B.TMP");
  other.WriteFile("C.TMP");
  std::string error;
  fs_ = dos::FileSystem::Open("C=" + tree_.root() + ";D=" + other.root(), tree_.root(), error);
  ASSERT_TRUE(fs_) << error;
  console::ScriptedKeyboard keys({console::kEsc});
  keys.ReportWaitingKeys(true);
  Krax krax = MakeKrax(keys);
  krax.options.across_drives = true;
  krax.start_directory = fs_->SaveCurrentDirectory();
  EXPECT_EQ(ResolveSpecification(krax, "\\*.TMP"), RunEnd::Stopped);
  EXPECT_TRUE(other.Exists("C.TMP"));
  EXPECT_TRUE(tree_.Exists("B.TMP"));
}

}  // namespace
}  // namespace krax
