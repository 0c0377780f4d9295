#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/dos/file_system.h"
#include "tests/support/scoped_faults.h"
#include "tests/support/temp_tree.h"
#include "tests/support/tree_drives.h"

namespace dos {

// A temporary tree mapped as drive C:, the process starting at a directory of it, its host
// calls made through `seam`.
class DriveFixture : public ::testing::Test {
 protected:
  void Mount(std::string_view start = "") {
    fs = test::MountTree(tree, start, seam);
    ASSERT_TRUE(fs);
  }

  // The names a search returns, in order.
  std::vector<std::string> Find(std::string_view mask, std::uint8_t attributes) {
    std::vector<std::string> names;
    FindRecord record;
    for (Error error = fs->FindFirst(mask, attributes, record); !Failed(error);
         error = fs->FindNext(record)) {
      names.push_back(record.name);
    }
    return names;
  }

  test::TempTree tree;
  const std::shared_ptr<test::FaultSeam> seam = std::make_shared<test::FaultSeam>();
  std::unique_ptr<FileSystem> fs;
};

}  // namespace dos
