#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/temp_tree.h"

namespace test {

// A private copy of the krax program (a hard link, or a copy) in a temporary directory of its
// own, where it looks for KRAX.CFG and its help files, and a configuration directory of its
// own ($XDG_CONFIG_HOME of its runs). Tests never run the built program in place, so they
// never read or write the files beside it, nor the user's.
class KraxProgram {
 public:
  // `executable` is the built program, KRAX_EXECUTABLE. An installed program lies in bin/ of its
  // directory, and its files in share/krax/ there.
  explicit KraxProgram(const std::string& executable, bool installed = false);

  const std::string& path() const { return path_; }
  // The program's directory on the host.
  const TempTree& directory() const { return directory_; }
  TempTree& directory() { return directory_; }
  // Copies a file that the build put beside the built program, such as a help file, to where
  // the program looks for it.
  void CopyFromBuild(std::string_view name);
  // The user's configuration directory of its runs, empty at first.
  TempTree& user_config() { return user_config_; }
  const TempTree& user_config() const { return user_config_; }

 private:
  TempTree directory_;
  TempTree user_config_;
  std::string data_directory_;  // relative to directory_
  std::string build_directory_;
  std::string path_;
};

// One run of the program: its arguments, the drive table, the host working directory, and the
// keys, as bytes on standard input (its end reads as Esc). It runs in the test's environment
// without the locale's LC_ALL, LC_MESSAGES and LANG, with XDG_CONFIG_HOME set to the program's
// configuration directory, and then with `environment`: NAME=value sets a variable, NAME alone
// removes it.
struct KraxRun {
  std::vector<std::string> arguments;
  std::string drives;
  std::string working_directory;
  std::string keys;
  std::vector<std::string> environment = {};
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
