#include "tests/support/tree_drives.h"

#include <gtest/gtest.h>

namespace test {

std::unique_ptr<dos::FileSystem> OpenDrives(const std::string& table, const std::string& start) {
  std::string error;
  std::unique_ptr<dos::FileSystem> fs = dos::FileSystem::Open(table, start, error);
  if (!fs) ADD_FAILURE() << "cannot open the drives " << table << ": " << error;
  return fs;
}

std::unique_ptr<dos::FileSystem> MountTree(const TempTree& tree, std::string_view start) {
  return OpenDrives("C=" + tree.root(), tree.Path(start));
}

}  // namespace test
