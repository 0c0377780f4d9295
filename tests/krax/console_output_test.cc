// Paging, the stop and the totals, run end to end.
#include <gtest/gtest.h>

#include "tests/krax/krax_fixture.h"

namespace krax {
namespace {

class PagingTest : public KraxTest {
 protected:
  PagingTest() {
    for (int file = 10; file < 50; ++file)
      tree.WriteFile("F" + std::to_string(file) + ".TMP", "1");
  }
};

// The pause comes before the 19th and the 38th result line, even in a silent run: the keys
// given show how far the run went. The end of the keys is an Esc.
TEST_F(PagingTest, PausesBeforeThe19thAnd38thLineEvenWhenSilent) {
  const test::KraxOutput out = Krax({"/P", "*.TMP"}, "a");
  EXPECT_TRUE(out.Has("KRAX Stopped.")) << out.Text();
  EXPECT_TRUE(out.Has("Deleted : 37 Files - 0 Directories - 37 Bytes."));
  EXPECT_TRUE(tree.Exists("F47.TMP"));
  EXPECT_FALSE(tree.Exists("F46.TMP"));
}

// With the keys from a pipe, the pause's prompt goes out before its key is read.
TEST_F(PagingTest, EscAtThePauseStopsWithTheTotalsSoFar) {
  const test::KraxOutput out = Krax({"/PV", "*.TMP"}, "\x1b");
  EXPECT_EQ(out.exit_code, 1);
  ASSERT_GE(out.lines.size(), 4u) << out.Text();
  const std::vector<std::string> last(out.lines.end() - 4, out.lines.end());
  EXPECT_EQ(last,
            (std::vector<std::string>{
                R"(C:\F27.TMP - 1 - Deleted)", "Type any key to continue or <ESC> to abort ...",
                "KRAX Stopped.", "Deleted : 18 Files - 0 Directories - 18 Bytes."}))
      << out.Text();
}

TEST_F(KraxTest, SummaryWordFollowsTheLastListOnlyAndCountsEverySpecification) {
  tree.WriteFile("A.BAK", "12");
  tree.WriteFile("B.TMP", "123");
  const test::KraxOutput out = Krax({"/L", "*.BAK", "/L", "*.TMP"});
  EXPECT_TRUE(out.Has("Deleted : 2 Files - 0 Directories - 5 Bytes.")) << out.Text();
  EXPECT_TRUE(tree.Exists("A.BAK"));
  EXPECT_FALSE(tree.Exists("B.TMP"));
  EXPECT_EQ(Krax({"*.XYZ"}).lines.back(), "Deleted : 0 Files - 0 Directories - 0 Bytes.");
  WriteDefaults("e");
  EXPECT_EQ(Krax({"/L", "*.XYZ"}).lines.back(), "Listés : 0 Fichiers - 0 Répertoires - 0 Octets.");
}

}  // namespace
}  // namespace krax
