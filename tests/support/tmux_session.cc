/*
 * Runs test programs under tmux, each in a detached session on a private socket named from the
 * process id and a running counter. Every operation spawns a fresh tmux client without a shell and
 * reads its standard output through a pipe. The constructor starts the server and records whether
 * it worked; the destructor kills that server only then. Screen checks run capture-pane and strip
 * the trailing blanks of each row.
 */
#include "tests/support/tmux_session.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>
#include <thread>

extern char** environ;

namespace test {

namespace {

constexpr const char* kSession = "test";
int sessions_started = 0;

// Runs a program without a shell and returns its standard output. A program that leaves a
// daemon behind holding its output (tmux starting its server) is run with `capture` off.
std::string Capture(const std::vector<std::string>& command, bool capture, int& exit_code) {
  exit_code = -1;
  int out[2];
  // If the pipe cannot be made, nothing runs and exit_code stays -1.
  if (pipe2(out, O_CLOEXEC) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (capture) {
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  } else {
    // With capture off, stdout goes to /dev/null, so a server the child forks does not hold the
    // pipe's write end, which would keep the read loop below from ever ending.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  }
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // O_CLOEXEC already keeps both pipe ends out of the child, except the copy that dup2 places on
  // stdout.
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::vector<char*> argv;
  argv.reserve(command.size() + 1);
  for (const std::string& argument : command)
    argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must drop its write end before reading, or read would never return 0.
  close(out[1]);
  std::string output;
  char buffer[4096];
  for (ssize_t count; (count = read(out[0], buffer, sizeof buffer)) > 0;)
    output.append(buffer, count);
  close(out[0]);
  int status = 0;
  // exit_code stays -1 if spawning failed, waitpid failed or the child ended by a signal.
  if (spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
    exit_code = WEXITSTATUS(status);
  }
  return output;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) {
    // On an all-blank line find_last_not_of gives npos, and npos + 1 wraps to 0, so the line
    // becomes empty.
    line.erase(line.find_last_not_of(' ') + 1);
    lines.push_back(line);
  }
  return lines;
}

}  // namespace

TmuxSession::TmuxSession(const std::vector<std::string>& command, int columns, int rows)
    : socket_("krax-test-" + std::to_string(getpid()) + "-" + std::to_string(++sessions_started)) {
  std::vector<std::string> arguments = {
      "-f",     "/dev/null", "new-session",           "-d", "-s",
      kSession, "-x",        std::to_string(columns), "-y", std::to_string(rows)};
  arguments.insert(arguments.end(), command.begin(), command.end());
  int exit_code = -1;
  // Capture is off because new-session starts the server, which would keep the pipe open.
  Tmux(arguments, &exit_code, false);
  started_ = exit_code == 0;
}

TmuxSession::~TmuxSession() {
  if (started_) Tmux({"kill-server"});
}

void TmuxSession::SendKeys(const std::vector<std::string>& keys) {
  std::vector<std::string> arguments = {"send-keys", "-t", kSession};
  arguments.insert(arguments.end(), keys.begin(), keys.end());
  Tmux(arguments);
}

void TmuxSession::Type(std::string_view text) {
  Tmux({"send-keys", "-t", kSession, "-l", std::string(text)});
}

bool TmuxSession::WaitFor(std::string_view text, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (true) {
    // The screen is checked before the deadline is tested, so even a zero timeout looks once;
    // between checks it sleeps 50 ms.
    if (Tmux({"capture-pane", "-p", "-t", kSession}).find(text) != std::string::npos) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

std::vector<std::string> TmuxSession::Rows() {
  return Lines(Tmux({"capture-pane", "-p", "-t", kSession}));
}

std::vector<std::string> TmuxSession::RowsWithAttributes() {
  return Lines(Tmux({"capture-pane", "-p", "-e", "-t", kSession}));
}

std::vector<std::string> TmuxSession::History() {
  // -S - starts the capture at the top of the scrollback.
  return Lines(Tmux({"capture-pane", "-p", "-S", "-", "-t", kSession}));
}

std::string TmuxSession::Tmux(std::vector<std::string> arguments, int* exit_code, bool capture) {
  // -u: the terminal's text is UTF-8 whatever the locale of the test.
  arguments.insert(arguments.begin(), {"tmux", "-u", "-L", socket_});
  int code = -1;
  std::string output = Capture(arguments, capture, code);
  if (exit_code) *exit_code = code;
  return output;
}

}  // namespace test
