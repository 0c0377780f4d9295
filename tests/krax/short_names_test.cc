// Short names as the user types them from a listing: each reaches the file it was listed for,
// in the same run, in a later run, and after names were added or removed in between.
#include <gtest/gtest.h>

#include "tests/krax/krax_fixture.h"

namespace krax {
namespace {

constexpr const char* kReports[] = {"docs/report_2021.txt", "docs/report_2022.txt",
                                    "docs/report_2023.txt"};

class ShortNamesTest : public KraxTest {
 protected:
  ShortNamesTest() {
    for (const char* report : kReports)
      tree.WriteFile(report, report);
  }

  // The names `krax /L` shows for the files of DOCS, in listing order.
  std::vector<std::string> Listed() {
    const test::KraxOutput out = Krax({"/L", R"(DOCS\*.*)"});
    std::vector<std::string> names;
    for (const std::string& line : out.lines) {
      if (line.starts_with(R"(C:\DOCS\)")) names.push_back(line.substr(8, line.rfind(" - ") - 8));
    }
    return names;
  }
};

TEST_F(ShortNamesTest, ListedNamesDeleteTheFilesTheyWereListedFor) {
  const std::vector<std::string> names = Listed();
  ASSERT_EQ(names.size(), 3u);
  const test::KraxOutput out = Krax({"/V", R"(DOCS\)" + names[0], R"(DOCS\)" + names[1]});
  EXPECT_FALSE(tree.Exists(kReports[0])) << out.Text();
  EXPECT_FALSE(tree.Exists(kReports[1]));
  EXPECT_TRUE(tree.Exists(kReports[2]));
  EXPECT_TRUE(out.Has("Deleted : 2 Files - 0 Directories - 40 Bytes."));
}

TEST_F(ShortNamesTest, ANameKeepsItsFileAcrossRunsWhileNamesComeAndGo) {
  const std::vector<std::string> names = Listed();
  ASSERT_EQ(names.size(), 3u);
  tree.WriteFile("docs/report_2020.txt");  // sorts first
  tree.WriteFile("docs/REPORT_2.TXT");
  Krax({R"(DOCS\)" + names[0]});
  EXPECT_FALSE(tree.Exists(kReports[0]));
  EXPECT_TRUE(tree.Exists("docs/report_2020.txt"));
  // The same name given again, in a later run: nothing left to reach.
  EXPECT_TRUE(Krax({R"(DOCS\)" + names[0]}).Has("Deleted : 0 Files - 0 Directories - 0 Bytes."));
  EXPECT_EQ(Listed().size(), 4u);
  Krax({R"(DOCS\)" + names[2]});
  EXPECT_TRUE(tree.Exists(kReports[1]));
  EXPECT_FALSE(tree.Exists(kReports[2]));
}

// Two host names that DOS would show alike: README.TXT is the file of that very name, the
// case twin has an alias; once README.TXT is gone, its name never reaches the twin in that run.
TEST_F(ShortNamesTest, ANameGivenTwiceInOneRunNeverReachesASecondFile) {
  tree.WriteFile("docs/README.TXT", "upper");
  tree.WriteFile("docs/readme.txt", "lower");
  const test::KraxOutput out = Krax({"/V", R"(DOCS\README.TXT)", R"(DOCS\README.TXT)"});
  EXPECT_FALSE(tree.Exists("docs/README.TXT")) << out.Text();
  EXPECT_EQ(tree.ReadFile("docs/readme.txt"), "lower");
  EXPECT_TRUE(out.Has("Deleted : 1 Files - 0 Directories - 5 Bytes."));
  // In a later run the twin, now alone, is README.TXT.
  Krax({R"(DOCS\README.TXT)"});
  EXPECT_FALSE(tree.Exists("docs/readme.txt"));
}

}  // namespace
}  // namespace krax
