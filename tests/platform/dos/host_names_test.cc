#include "platform/dos/host_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dos {
namespace {

// Names of every length a block boundary can cut, one longer than a block, and enough of them
// to fill many blocks: each comes back whole, NUL-terminated, in the order added.
TEST(HostNamesTest, EveryNameComesBackWholeInOrder) {
  std::vector<std::string> added;
  added.reserve(20002);
  for (int i = 0; i < 20000; ++i)
    added.push_back(std::string(std::size_t(i % 255) + 1, char('a' + i % 26)));
  added.insert(added.begin() + 5000, std::string(100000, 'x'));
  added.push_back("");

  HostNames names;
  std::vector<HostNames::Offset> offsets;
  offsets.reserve(added.size());
  for (const std::string& name : added)
    offsets.push_back(names.Add(name));

  ASSERT_EQ(names.size(), added.size());
  std::vector<std::string> visited;
  names.ForEach([&](HostNames::Offset offset) { visited.push_back(names.At(offset)); });
  EXPECT_EQ(visited, added);
  for (std::size_t i = 0; i < added.size(); ++i)
    ASSERT_EQ(names.At(offsets[i]), added[i]) << i;
}

}  // namespace
}  // namespace dos
