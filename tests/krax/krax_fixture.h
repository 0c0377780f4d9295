#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/support/krax_run.h"
#include "tests/support/temp_tree.h"

namespace krax {

// Runs the real program on a temporary tree mapped as drive C:, from its root (C:\) unless a
// test says otherwise, with a private copy of the program.
struct KraxSession {
  test::KraxOutput Krax(std::vector<std::string> arguments, std::string keys = "",
                        std::vector<std::string> environment = {}) {
    return test::Run(program, {std::move(arguments), drives, tree.Path(directory), std::move(keys),
                               std::move(environment)});
  }
  void WriteDefaults(std::string_view line) {
    program.directory().WriteFile("KRAX.CFG", std::string(line) + "\r\n");
  }

  test::TempTree tree;
  test::KraxProgram program{KRAX_EXECUTABLE};
  std::string drives = "C=" + tree.root();
  std::string directory = ".";  // host working directory, relative to the tree
};

class KraxTest : public ::testing::Test, public KraxSession {};

using test::LocalTime;

}  // namespace krax
