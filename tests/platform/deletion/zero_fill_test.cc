#include "platform/deletion/zero_fill.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "tests/support/temp_tree.h"

namespace deletion {
namespace {

class ZeroFillTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    fs_ = dos::FileSystem::Open("C=" + tree_.root(), tree_.root(), error);
    ASSERT_TRUE(fs_) << error;
  }

  test::TempTree tree_;
  std::unique_ptr<dos::FileSystem> fs_;
};

TEST_F(ZeroFillTest, OverwritesTheWholeFileInPlace) {
  const std::size_t size = 3 * 1024 * 1024 + 5;  // several blocks and a part of one
  tree_.WriteFile("BIG.DAT", std::string(size, 'x'));
  tree_.WriteFile("EMPTY.DAT");
  EXPECT_EQ(ZeroFile(*fs_, "BIG.DAT"), ZeroFillResult::Zeroed);
  EXPECT_EQ(tree_.ReadFile("BIG.DAT"), std::string(size, '\0'));
  EXPECT_EQ(ZeroFile(*fs_, "EMPTY.DAT"), ZeroFillResult::Zeroed);
  EXPECT_EQ(ZeroFile(*fs_, "NONE.DAT"), ZeroFillResult::NotOpened);
}

TEST_F(ZeroFillTest, RefusesLinksAndSharedData) {
  test::TempTree outside;
  outside.WriteFile("TARGET.TXT", "data");
  tree_.MakeLink("LINK.TXT", outside.Path("TARGET.TXT"));
  std::filesystem::create_hard_link(outside.Path("TARGET.TXT"), tree_.Path("HARD.TXT"));
  tree_.MakeDirectory("DIR");
  for (const char* name : {"LINK.TXT", "HARD.TXT", "DIR"}) {
    EXPECT_EQ(ZeroFile(*fs_, name), ZeroFillResult::NotOpened) << name;
  }
  EXPECT_EQ(outside.ReadFile("TARGET.TXT"), "data");
}

}  // namespace
}  // namespace deletion
