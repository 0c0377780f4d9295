/*
 * Wraps dos::FileSystem::Open for tests, turning a failure to open into a non-fatal test failure
 * that names the table and the error.
 */
#include "tests/support/tree_drives.h"

#include <gtest/gtest.h>

namespace test {

std::unique_ptr<dos::FileSystem> OpenDrives(const std::string& table, const std::string& start,
                                            std::shared_ptr<dos::HostCalls> host_calls) {
  std::string error;
  std::unique_ptr<dos::FileSystem> fs =
      dos::FileSystem::Open(table, start, error, std::move(host_calls));
  if (!fs) ADD_FAILURE() << "cannot open the drives " << table << ": " << error;
  return fs;
}

std::unique_ptr<dos::FileSystem> MountTree(const TempTree& tree, std::string_view start,
                                           std::shared_ptr<dos::HostCalls> host_calls) {
  // A tree at /tmp/krax-test-ab12cd with start "sub" gives table "C=/tmp/krax-test-ab12cd" and
  // start "/tmp/krax-test-ab12cd/sub"; an empty start gives the root plus "/".
  return OpenDrives("C=" + tree.root(), tree.Path(start), std::move(host_calls));
}

}  // namespace test
