#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "krax/krax.h"
#include "platform/console/console.h"
#include "platform/console/screen.h"
#include "platform/dos/file_system.h"
#include "platform/dos/program_directory.h"
#include "tests/support/scoped_faults.h"
#include "tests/support/temp_tree.h"
#include "tests/support/tree_drives.h"

namespace test {

// The run state of krax over a temporary tree, drive C: and the program's own directory, their
// host calls made through `seam_`, with the screen model: what the full-screen pages work
// with.
class PageFixture : public ::testing::Test {
 protected:
  PageFixture() {
    tree_.MakeDirectory("drive");
    tree_.MakeDirectory("program");
    fs_ = test::OpenDrives("C=" + tree_.Path("drive"), tree_.Path("drive"), seam_);
    program_ = dos::ProgramDirectory::At(tree_.Path("program"), seam_);
  }

  // A fresh run state, as at the program's start, reading keys from `keyboard`.
  krax::Krax MakeKrax(console::Keyboard& keyboard) {
    return krax::Krax{*fs_, *program_, screen_, keyboard};
  }

  // A row of the work window (screen row + 5), in UTF-8, trailing blanks removed.
  std::string WindowRow(int row) const { return console::ToUtf8(screen_.RowText(row + 5)); }

  TempTree tree_;
  const std::shared_ptr<FaultSeam> seam_ = std::make_shared<FaultSeam>();
  std::unique_ptr<dos::FileSystem> fs_;
  std::unique_ptr<dos::ProgramDirectory> program_;
  console::Screen screen_;
};

}  // namespace test
