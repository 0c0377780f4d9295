/*
 * Places a private hard link or copy of the program, then runs it with posix_spawn. Standard input
 * comes from a file of the run's keys, standard output and error go to files in a temporary tree,
 * and KRAX_DRIVES is set to the run's drive table. After the child ends, Run splits its output
 * into lines, which KraxOutput's lookups then search.
 */
#include "tests/support/krax_run.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <sstream>

extern char** environ;

namespace fs = std::filesystem;

namespace test {

namespace {

// The process environment with KRAX_DRIVES replaced.
std::vector<std::string> EnvironmentWith(const std::string& drives) {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    // Drops any inherited KRAX_DRIVES so the child sees only the run's. 12 is the length of the
    // prefix.
    if (std::strncmp(*entry, "KRAX_DRIVES=", 12) != 0) environment.emplace_back(*entry);
  }
  environment.push_back("KRAX_DRIVES=" + drives);
  return environment;
}

// The pointers borrow from texts, so texts must outlive their use in posix_spawn. The trailing
// null ends the array, as argv and envp require.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  pointers.reserve(texts.size() + 1);
  for (std::string& text : texts)
    pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// getline drops each newline. A final line without one is still kept, and a trailing newline adds
// no empty line.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

}  // namespace

// Tries a hard link first, which fails across file systems, and falls back to a copy. If both
// fail, the test is marked failed but goes on.
KraxProgram::KraxProgram(const std::string& executable)
    : build_directory_(fs::path(executable).parent_path()),
      path_(directory_.Path(fs::path(executable).filename().string())) {
  std::error_code error;
  fs::create_hard_link(executable, path_, error);
  if (error) fs::copy_file(executable, path_, error);
  if (error) ADD_FAILURE() << "cannot place the program in " << directory_.root();
}

void KraxProgram::CopyFromBuild(std::string_view name) {
  std::error_code error;
  fs::copy_file(fs::path(build_directory_) / name, directory_.Path(name), error);
  if (error) ADD_FAILURE() << "cannot copy " << name << ": " << error.message();
}

bool KraxOutput::Has(std::string_view line) const {
  return Count(line) > 0;
}

int KraxOutput::Count(std::string_view line) const {
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

std::string KraxOutput::Text() const {
  std::string text;
  for (const std::string& line : lines)
    text += line + "\n";
  return text;
}

KraxOutput Run(const KraxProgram& program, const KraxRun& run) {
  TempTree io;
  io.WriteFile("keys", run.keys);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Descriptors 0, 1 and 2 are opened in the child before it starts, so the program reads the keys
  // from the file and not from a terminal.
  posix_spawn_file_actions_addopen(&actions, 0, io.Path("keys").c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, io.Path("out").c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, io.Path("err").c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (!run.working_directory.empty()) {
    // posix_spawn_file_actions_addchdir_np is a GNU extension. Only the child changes directory,
    // not the test process.
    posix_spawn_file_actions_addchdir_np(&actions, run.working_directory.c_str());
  }
  // argv[0] is the program's path.
  std::vector<std::string> arguments{program.path()};
  arguments.insert(arguments.end(), run.arguments.begin(), run.arguments.end());
  std::vector<std::string> environment = EnvironmentWith(run.drives);
  std::vector<char*> argv = Pointers(arguments);
  std::vector<char*> envp = Pointers(environment);

  KraxOutput output;
  pid_t child = 0;
  const int spawned =
      posix_spawn(&child, program.path().c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    ADD_FAILURE() << "cannot start " << program.path() << ": " << std::strerror(spawned);
    return output;
  }
  int status = 0;
  // Retries waitpid while a signal interrupts it.
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // A child killed by a signal reports 128 plus the signal number. For example, SIGKILL (9) gives
  // 137.
  output.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  // Both files are read after the child has exited, so they are complete.
  output.lines = SplitLines(io.ReadFile("out"));
  output.errors = io.ReadFile("err");
  return output;
}

}  // namespace test
