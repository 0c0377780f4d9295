/*
 * Drives WalkDirectory over a scratch tree mounted with C:\T as the current directory, and checks
 * what it takes, what it reports and where it leaves the current directory. ScriptedWalkHost plays
 * the program around the walk: it answers questions from a queue, runs hooks that change the tree
 * mid-walk, stops at a chosen poll and records every call as a line. The fixture rebuilds the tree
 * and remounts before each case. Results are compared three ways: the recorded lines, the entries
 * left under T, and the totals the walk keeps.
 */
#include "platform/deletion/walk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/deletion/path_line.h"
#include "platform/dos/attributes.h"
#include "tests/support/scoped_faults.h"
#include "tests/support/temp_tree.h"
#include "tests/support/tree_drives.h"

namespace deletion {
namespace {

namespace attr = dos::attr;

// A host that answers from a script and writes down every question and outcome.
class ScriptedWalkHost : public WalkHost {
 public:
  // The hook runs before an answer is taken from the queue, so a test can change the tree while
  // the walk waits on this question. Answers are used in the order the questions come.
  Answer Ask(const Event& entry) override {
    Note("ask", entry);
    if (on_question) on_question(PathLine(entry.directory, entry.entry));
    if (answers.empty()) return Answer::Skip;
    const Answer answer = answers.front();
    answers.pop_front();
    return answer;
  }
  // on_starting fires after an entry is chosen and before it goes. The swap test renames a file
  // over the entry here.
  bool Starting(const Event& entry) override {
    if (on_starting) on_starting(PathLine(entry.directory, entry.entry));
    return true;
  }
  bool Report(const Event& entry) override {
    // Indexed by the numeric value of Outcome, so the order of these words has to follow that
    // enum's order.
    static constexpr const char* kOutcomes[] = {"listed",    "deleted",    "not deleted",
                                                "not taken", "unreadable", "attributes kept"};
    // A deletion with a zero fill is written "erased" so that the expected lines can tell it apart
    // from a plain "deleted".
    const bool erased = entry.outcome == Outcome::Deleted && entry.zero_fill;
    Note(erased ? "erased" : kOutcomes[static_cast<int>(entry.outcome)], entry);
    return true;
  }
  // Only the path is recorded; the reason is dropped.
  bool CannotEnter(std::string_view path, int /*reason*/) override {
    events.push_back("cannot enter " + std::string(path));
    return true;
  }
  bool Ambiguous(std::string_view path, const std::vector<std::string>& host_names) override {
    events.push_back("ambiguous " + std::string(path) + " = " + HostNameList(host_names));
    return true;
  }
  // polls counts every call from 1. With the default of -1 the count never matches, so the walk is
  // never stopped; with N the stop comes at the Nth poll exactly.
  bool StopRequested() override { return ++polls == stop_at_poll; }

  std::deque<Answer> answers;  // questions beyond them are answered Skip
  std::function<void(const std::string& path)> on_question;
  std::function<void(const std::string& path)> on_starting;  // what may come before an erase
  int stop_at_poll = -1;
  int polls = 0;
  std::vector<std::string> events;

 private:
  void Note(const char* what, const Event& entry) {
    events.push_back(std::string(what) + " " + PathLine(entry.directory, entry.entry));
  }
};

// The filters of the two programs: any special bit keeps an entry out; or hidden and system
// together, or read-only, keep a file out.
const AttributeFilter kAnySpecialBit{{attr::kReadOnly, attr::kHidden, attr::kSystem}};
// Each mask keeps an entry out only when all of its bits are set. HID.TXT (hidden alone) passes
// this filter; HS.TXT (hidden and system) does not.
const AttributeFilter kHiddenSystemOrReadOnly{{attr::kHidden | attr::kSystem, attr::kReadOnly}};

class WalkTest : public ::testing::Test {
 protected:
  // Called again at the start of each table case. It rewrites the nine files of "abc" (3 bytes
  // each, which the totals rely on), dates OLD.TXT in 1990 and remounts. Attributes are set by
  // bare names because the mount makes T current.
  void SetUp() override {
    for (const char* file : {"T/A.TXT", "T/B.TMP", "T/RO.TXT", "T/HID.TXT", "T/HS.TXT", "T/D/C.TXT",
                             "T/D/E/F.TXT", "T/X/G.TXT", "T/OLD.TXT"}) {
      tree_.WriteFile(file, "abc");
    }
    tree_.SetModified("T/OLD.TXT", test::LocalTime(1990, 6, 1, 12, 0, 0));
    fs_ = test::MountTree(tree_, "T", seam_);
    ASSERT_TRUE(fs_);
    ASSERT_EQ(fs_->SetAttributes("RO.TXT", attr::kReadOnly), dos::Error::None);
    ASSERT_EQ(fs_->SetAttributes("HID.TXT", attr::kHidden), dos::Error::None);
    ASSERT_EQ(fs_->SetAttributes("HS.TXT", attr::kHidden | attr::kSystem), dos::Error::None);
  }
  WalkEnd Walk(std::string_view mask, const WalkRules& rules) {
    return WalkDirectory(*fs_, mask, rules, host_, totals_);
  }
  // Relative paths of everything under T, sorted so that they compare with the ordered lists of
  // the cases.
  std::vector<std::string> Left() const {
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(tree_.Path("T")))
      left.push_back(entry.path().lexically_relative(tree_.Path("T")).string());
    std::sort(left.begin(), left.end());
    return left;
  }

  test::TempTree tree_;
  const std::shared_ptr<test::FaultSeam> seam_ = std::make_shared<test::FaultSeam>();
  std::unique_ptr<dos::FileSystem> fs_;
  ScriptedWalkHost host_;
  Totals totals_;
};

WalkRules Recursive(WalkRules rules) {
  rules.recursive = true;
  return rules;
}

TEST_F(WalkTest, TableOfRulesMasksAndAnswers) {
  WalkRules plain;
  plain.files = plain.directories = kAnySpecialBit;
  WalkRules list = Recursive(plain);
  list.list_only = true;
  WalkRules first_level = Recursive(plain);
  first_level.first_level_only = true;
  WalkRules keep = Recursive(plain);
  keep.keep_directories = true;
  WalkRules panel_filter;
  panel_filter.files = kHiddenSystemOrReadOnly;
  WalkRules older = plain;
  // (1994-1980)*512 + 1*32 + 1 = 0x1C21 in the high word and midnight in the low word, so among
  // *.TXT only OLD.TXT, dated 1990, is older.
  older.older = 0x1C210000;  // before 1994-01-01
  WalkRules ask = Recursive(plain);
  ask.ask_files = ask.ask_directories = true;
  const std::vector<std::string> everything = {"A.TXT",   "B.TMP",     "D",       "D/C.TXT",
                                               "D/E",     "D/E/F.TXT", "HID.TXT", "HS.TXT",
                                               "OLD.TXT", "RO.TXT",    "X",       "X/G.TXT"};
  // In the last case, HID, HS and RO are filtered out before any question. A.TXT is skipped, B.TMP
  // is filled, and D is taken. EndLevel at C.TXT ends D's level, so D keeps C.TXT and E and is
  // reported not deleted. OLD.TXT is taken and X is skipped.
  const struct {
    const char* name;
    const char* mask;
    WalkRules rules;
    std::deque<Answer> answers;
    std::vector<std::string> events;
    std::vector<std::string> left;
  } cases[] = {
      {"files of the level, special ones kept out",
       "*.TXT",
       plain,
       {},
       {"deleted C:\\T\\A.TXT", "deleted C:\\T\\OLD.TXT"},
       {"B.TMP", "D", "D/C.TXT", "D/E", "D/E/F.TXT", "HID.TXT", "HS.TXT", "RO.TXT", "X",
        "X/G.TXT"}},
      {"directories without recursion are not taken",
       "*.*",
       plain,
       {},
       {"deleted C:\\T\\A.TXT", "deleted C:\\T\\B.TMP", "not taken C:\\T\\D",
        "deleted C:\\T\\OLD.TXT", "not taken C:\\T\\X"},
       {"D", "D/C.TXT", "D/E", "D/E/F.TXT", "HID.TXT", "HS.TXT", "RO.TXT", "X", "X/G.TXT"}},
      {"the mask in every subdirectory",
       "*.TXT",
       Recursive(plain),
       {},
       {"deleted C:\\T\\A.TXT", "deleted C:\\T\\OLD.TXT", "deleted C:\\T\\D\\C.TXT",
        "deleted C:\\T\\D\\E\\F.TXT", "deleted C:\\T\\X\\G.TXT"},
       {"B.TMP", "D", "D/E", "HID.TXT", "HS.TXT", "RO.TXT", "X"}},
      {"first level only",
       "*.TXT",
       first_level,
       {},
       {"deleted C:\\T\\A.TXT", "deleted C:\\T\\OLD.TXT"},
       {"B.TMP", "D", "D/C.TXT", "D/E", "D/E/F.TXT", "HID.TXT", "HS.TXT", "RO.TXT", "X",
        "X/G.TXT"}},
      {"a directory goes with its contents, after them",
       "D",
       Recursive(plain),
       {},
       {"deleted C:\\T\\D\\C.TXT", "deleted C:\\T\\D\\E\\F.TXT", "deleted C:\\T\\D\\E",
        "deleted C:\\T\\D"},
       {"A.TXT", "B.TMP", "HID.TXT", "HS.TXT", "OLD.TXT", "RO.TXT", "X", "X/G.TXT"}},
      {"kept directories",
       "D",
       keep,
       {},
       {"deleted C:\\T\\D\\C.TXT", "deleted C:\\T\\D\\E\\F.TXT"},
       {"A.TXT", "B.TMP", "D", "D/E", "HID.TXT", "HS.TXT", "OLD.TXT", "RO.TXT", "X", "X/G.TXT"}},
      {"list only changes nothing",
       "D",
       list,
       {},
       {"listed C:\\T\\D\\C.TXT", "listed C:\\T\\D\\E\\F.TXT", "listed C:\\T\\D\\E",
        "listed C:\\T\\D"},
       everything},
      {"hidden alone and system alone pass the panel's filter",
       "H*.TXT",
       panel_filter,
       {},
       {"deleted C:\\T\\HID.TXT"},
       {"A.TXT", "B.TMP", "D", "D/C.TXT", "D/E", "D/E/F.TXT", "HS.TXT", "OLD.TXT", "RO.TXT", "X",
        "X/G.TXT"}},
      {"older than a day",
       "*.TXT",
       older,
       {},
       {"deleted C:\\T\\OLD.TXT"},
       {"A.TXT", "B.TMP", "D", "D/C.TXT", "D/E", "D/E/F.TXT", "HID.TXT", "HS.TXT", "RO.TXT", "X",
        "X/G.TXT"}},
      {"answers: skip, fill, a directory taken, end of its level",
       "*.*",
       ask,
       {Answer::Skip, Answer::TakeWithZeroFill, Answer::Take, Answer::EndLevel, Answer::Take,
        Answer::Skip},
       {"ask C:\\T\\A.TXT", "ask C:\\T\\B.TMP", "erased C:\\T\\B.TMP", "ask C:\\T\\D",
        "ask C:\\T\\D\\C.TXT", "not deleted C:\\T\\D", "ask C:\\T\\OLD.TXT",
        "deleted C:\\T\\OLD.TXT", "ask C:\\T\\X"},
       {"A.TXT", "D", "D/C.TXT", "D/E", "D/E/F.TXT", "HID.TXT", "HS.TXT", "RO.TXT", "X",
        "X/G.TXT"}},
  };
  // Each case starts from a rebuilt tree and a fresh host. Every walk has to end back in C:\T,
  // whatever it took.
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    SetUp();
    host_ = ScriptedWalkHost();
    host_.answers = test.answers;
    EXPECT_EQ(Walk(test.mask, test.rules), WalkEnd::Finished);
    EXPECT_EQ(host_.events, test.events);
    EXPECT_EQ(Left(), test.left);
    EXPECT_EQ(fs_->CurrentDirectory(), "C:\\T");
  }
}

// list_only still counts: X's one file gives 3 bytes, and the directory adds directory_bytes,
// which gives 3 + 2048.
TEST_F(WalkTest, TotalsCountWhatWentAndADirectoryAddsItsRuleOfBytes) {
  WalkRules rules = Recursive(WalkRules{});
  rules.list_only = true;
  rules.directory_bytes = 2048;
  EXPECT_EQ(Walk("X", rules), WalkEnd::Finished);
  EXPECT_EQ(totals_.files, 1);
  EXPECT_EQ(totals_.directories, 1);
  EXPECT_EQ(totals_.bytes, 3 + 2048);
  EXPECT_EQ(totals_.matches, 2);  // X, and G.TXT in it
  EXPECT_FALSE(totals_.warning || totals_.failure);

  // Without a filter every entry goes, special ones included.
  rules.list_only = false;
  // Reset because the totals carry over from the listing walk above.
  totals_ = {};
  EXPECT_EQ(Walk("*.*", rules), WalkEnd::Finished);
  // With WalkRules{} there is no filter, so all nine files go, including HID, HS and RO, along
  // with the directories D, D\E and X. T itself stays.
  EXPECT_EQ(totals_.files, 9);
  EXPECT_EQ(totals_.directories, 3);
  EXPECT_EQ(totals_.bytes, 9 * 3 + 3 * 2048);
  EXPECT_EQ(Left(), std::vector<std::string>{});
}

// The poll comes before every entry and when the walk ends; a stop leaves everything after
// it alone and brings the walk back up to the directory it started in.
TEST_F(WalkTest, AStopEndsEveryLevelAndClimbsBack) {
  WalkRules rules = Recursive(WalkRules{});
  // first_level_only matches the mask in T alone, yet the matched D is still walked whole. The
  // stop at poll 100 is never reached, so this run only counts the polls.
  rules.first_level_only = true;
  host_.stop_at_poll = 100;
  EXPECT_EQ(Walk("D", rules), WalkEnd::Finished);
  const int polls = host_.polls;
  EXPECT_EQ(polls, 1 + 4 + 3 + 1);  // D; ".", "..", C.TXT, E; ".", "..", F.TXT; the end
  // A stop at each poll in turn must end the walk as Stopped and back in C:\T.
  for (int stop = 1; stop <= polls; ++stop) {
    SCOPED_TRACE(stop);
    SetUp();
    host_ = ScriptedWalkHost();
    host_.stop_at_poll = stop;
    EXPECT_EQ(Walk("D", rules), WalkEnd::Stopped);
    EXPECT_EQ(fs_->CurrentDirectory(), "C:\\T");
  }
  // These events are from the last run, stopped at the final poll: everything had already gone,
  // yet the walk still reports Stopped.
  EXPECT_EQ(host_.events,
            (std::vector<std::string>{"deleted C:\\T\\D\\C.TXT", "deleted C:\\T\\D\\E\\F.TXT",
                                      "deleted C:\\T\\D\\E", "deleted C:\\T\\D"}));
}

// An exact name two entries of a directory bear takes neither, at any level of the walk; the
// other levels still take theirs.
TEST_F(WalkTest, AnExactNameOfTwinsIsRefusedAtEveryLevel) {
  // README.TXT matches T's file and X's file once each. In D, the two names differ only in case,
  // so the exact name leads to two entries.
  tree_.WriteFile("T/README.TXT", "abc");
  tree_.WriteFile("T/D/README.TXT", "abc");
  tree_.WriteFile("T/D/readme.txt", "abc");
  tree_.WriteFile("T/X/README.TXT", "abc");
  EXPECT_EQ(Walk("README.TXT", Recursive(WalkRules{})), WalkEnd::Finished);
  EXPECT_EQ(host_.events,
            (std::vector<std::string>{"deleted C:\\T\\README.TXT",
                                      "ambiguous C:\\T\\D\\README.TXT = README.TXT, readme.txt",
                                      "deleted C:\\T\\X\\README.TXT"}));
  EXPECT_TRUE(tree_.Exists("T/D/README.TXT") && tree_.Exists("T/D/readme.txt"));
  // The refusal sets the warning, not the failure.
  EXPECT_TRUE(totals_.warning);
}

// Between the search's look and the erase another file takes the name. Where something may
// have come between them (a fill to come, a pause, a change of attributes) the name must still
// lead to the file looked at, and the newcomer keeps its name and data; otherwise the name
// goes, as rm's own look decides.
TEST_F(WalkTest, AFileSwappedInBeforeItsEraseIsLeftWhereTheWalkRechecks) {
  // zero_fill and a pause each put a step between the look and the erase. RO.TXT under WalkRules{}
  // needs its read-only bit cleared first.
  WalkRules fill;
  fill.zero_fill = true;
  WalkRules pauses;
  pauses.pauses_before_erase = true;
  const struct {
    const char* name;
    const char* file;
    WalkRules rules;
    bool rechecked;
  } cases[] = {
      {"a fill", "A.TXT", fill, true},
      {"a pause", "A.TXT", pauses, true},
      {"special bits cleared", "RO.TXT", WalkRules{}, true},
      {"nothing between", "A.TXT", WalkRules{}, false},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    SetUp();
    host_ = ScriptedWalkHost();
    tree_.WriteFile("NEWCOMER", "new");
    const std::string file = std::string("T/") + test.file;
    // rename replaces the looked-at file with NEWCOMER's "new" just before the erase. The lambda
    // holds file by reference, which is live because the hook runs within this loop pass.
    host_.on_starting = [&](const std::string&) {
      std::filesystem::rename(tree_.Path("NEWCOMER"), tree_.Path(file));
    };
    EXPECT_EQ(Walk(test.file, test.rules), WalkEnd::Finished);
    // With no recheck, the newcomer's name goes as well, so the file is gone.
    EXPECT_EQ(tree_.Exists(file), test.rechecked);
    if (test.rechecked) {
      EXPECT_EQ(tree_.ReadFile(file), "new");
      EXPECT_EQ(host_.events.back(), "not deleted C:\\T\\" + std::string(test.file));
    }
  }
}

// An entry whose status cannot be read is reported and counted as a failure, never taken; in
// the search for subdirectories it is one that cannot be entered.
TEST_F(WalkTest, AnUnreadableEntryIsReportedAndLeftAlone) {
  // The status reads of A.TXT and X fail with EIO; every other call goes through.
  test::ScopedFaults faults(*seam_, [](dos::HostCall call, std::string_view name) {
    return call == dos::HostCall::Stat && (name == "A.TXT" || name == "X") ? EIO : 0;
  });
  EXPECT_EQ(Walk("*.TXT", Recursive(WalkRules{})), WalkEnd::Finished);
  // A.TXT fails in the file search and X fails in the search for subdirectories. D's files are
  // still taken after X is refused.
  EXPECT_EQ(host_.events,
            (std::vector<std::string>{"unreadable C:\\T\\A.TXT", "deleted C:\\T\\HID.TXT",
                                      "deleted C:\\T\\HS.TXT", "deleted C:\\T\\OLD.TXT",
                                      "deleted C:\\T\\RO.TXT", "deleted C:\\T\\D\\C.TXT",
                                      "deleted C:\\T\\D\\E\\F.TXT", "cannot enter C:\\T\\X"}));
  EXPECT_TRUE(tree_.Exists("T/A.TXT") && tree_.Exists("T/X/G.TXT"));
  EXPECT_TRUE(totals_.warning && totals_.failure);
}

// Deeper than the levels that keep a descriptor open, an ancestor moved away: ".." no longer
// leads up the walked tree. One program stops there; the other ends each level it cannot
// climb back to; nothing outside the moved directory goes either way.
TEST_F(WalkTest, AWayBackLostStopsOrEndsTheLevels) {
  for (const bool stop : {true, false}) {
    SCOPED_TRACE(stop);
    SetUp();
    host_ = ScriptedWalkHost();
    tree_.WriteFile("T/D1/D2/D3/D4/D5/D6/D7/F.TXT", "abc");
    tree_.WriteFile("T/D1/Z.TXT", "abc");
    tree_.MakeDirectory("OUT");
    WalkRules rules = Recursive(WalkRules{});
    rules.ask_files = true;
    rules.stop_when_way_back_fails = stop;
    host_.answers = {Answer::Take, Answer::Skip};
    // The first question, F.TXT's, is answered Take, and it moves D2 out of D1. From the deep
    // levels, ".." then leads up through OUT and not back to D1.
    host_.on_question = [&](const std::string& path) {
      if (path.ends_with("F.TXT"))
        std::filesystem::rename(tree_.Path("T/D1/D2"), tree_.Path("OUT/D2"));
    };
    EXPECT_EQ(Walk("D1", rules), stop ? WalkEnd::Stopped : WalkEnd::Finished);
    EXPECT_TRUE(totals_.failure);
    EXPECT_TRUE(tree_.Exists("T/D1/Z.TXT"));
    EXPECT_TRUE(tree_.Exists("OUT/D2"));  // what was walked inside it went
    std::vector<std::string> lost = {"cannot enter C:\\T\\D1"};
    // Without the stop, each level that cannot be climbed back to is reported in turn: D1 and then
    // T.
    if (!stop) lost.emplace_back("cannot enter C:\\T");
    EXPECT_EQ(std::vector<std::string>(host_.events.end() - std::ssize(lost), host_.events.end()),
              lost);
    std::filesystem::remove_all(tree_.Path("OUT"));
    std::filesystem::remove_all(tree_.Path("T/D1"));
  }
}

}  // namespace
}  // namespace deletion
