// The file question and the title screen, in process on a temporary drive.
#include <gtest/gtest.h>

#include <memory>

#include "dos/console_output.h"
#include "dos/deletion_walk.h"
#include "dos/krax.h"
#include "platform/console/scripted_keyboard.h"
#include "tests/support/temp_tree.h"

namespace krax {
namespace {

class KraxInProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    fs_ = dos::FileSystem::Open("C=" + tree_.root(), tree_.root(), error);
    ASSERT_TRUE(fs_) << error;
    program_ = dos::ProgramDirectory::At(tree_.root());
  }
  Krax MakeKrax(console::Keyboard& keyboard) {
    return Krax{{}, *fs_, *program_, screen_, keyboard};
  }

  test::TempTree tree_;
  std::unique_ptr<dos::FileSystem> fs_;
  std::unique_ptr<dos::ProgramDirectory> program_;
  console::Screen screen_;
  console::ScriptedKeyboard keyboard_;
};

// An extended key arrives as 0 and its scan code; End's scan code is an O, which must not be
// taken for a yes.
TEST_F(KraxInProcessTest, ExtendedKeysNeverAnswerAQuestion) {
  tree_.WriteFile("A.TMP");
  console::ScriptedKeyboard keys({0, console::scan::End, 'n'});
  Krax krax = MakeKrax(keys);
  krax.state.ConfirmEach = true;
  ScanDirectory(krax, "*.TMP");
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
  krax.state.ConfirmEach = true;
  krax.state.Recursive = true;
  ScanDirectory(krax, "*.TMP");
  EXPECT_EQ(keys.seen, (std::vector<std::string>{R"(C:\A.TMP - Delete (Y/Z/N) ? N @29)",
                                                 R"(C:\B.TMP - Delete directory (Y/N) ? N @37)"}));
}

TEST_F(KraxInProcessTest, DrawTitleBrightensFourRowsAndLeavesTheWindowBelow) {
  Krax krax = MakeKrax(keyboard_);
  krax.state.TitleOptions = "[/CR]";
  krax.state.Parameters = {"/V", "*.BAK"};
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
