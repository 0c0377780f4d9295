#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/temp_tree.h"

namespace test {

// A private copy of the krax program (a hard link, or a copy) in a temporary directory of its
// own, where it looks for KRAX.CFG and its help files. Tests never run the built program in
// place, so they never read or write the files beside it.
class KraxProgram {
 public:
  // `executable` is the built program, KRAX_EXECUTABLE.
  explicit KraxProgram(const std::string& executable);

  const std::string& path() const { return path_; }
  // The program's directory on the host.
  const TempTree& directory() const { return directory_; }
  TempTree& directory() { return directory_; }
  // Copies a file that the build put beside the built program, such as a help file.
  void CopyFromBuild(std::string_view name);

 private:
  TempTree directory_;
  std::string build_directory_;
  std::string path_;
};

// One run of the program: its arguments, the drive table, the host working directory, and the
// keys, as bytes on standard input (its end reads as Esc).
struct KraxRun {
  std::vector<std::string> arguments;
  std::string drives;
  std::string working_directory;
  std::string keys;
};

// What a run wrote. Standard output is not a terminal, so each finished screen line is one
// text line in UTF-8, trailing blanks removed.
struct KraxOutput {
  int exit_code = -1;
  std::vector<std::string> lines;
  std::string errors;  // standard error

  bool Has(std::string_view line) const;
  // How many lines are exactly `line`.
  int Count(std::string_view line) const;
  // Every line, for failure messages.
  std::string Text() const;
};

// Runs the program without a shell and waits for its end.
KraxOutput Run(const KraxProgram& program, const KraxRun& run);

}  // namespace test
