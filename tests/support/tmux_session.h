#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace test {

// A program running in a real terminal: a detached tmux session of its own, on a socket of its
// own, killed with everything in it when the object goes.
class TmuxSession {
 public:
  // Starts `command` (a program and its arguments, run without a shell) in a terminal of
  // `columns` x `rows`.
  TmuxSession(const std::vector<std::string>& command, int columns, int rows);
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  // Whether tmux is installed and the session started.
  bool started() const { return started_; }

  // Sends keys by their tmux names ("Down", "C-c", "Enter", "Escape", "F1").
  void SendKeys(const std::vector<std::string>& keys);
  // Types a text as it stands.
  void Type(std::string_view text);
  // Waits, polling, until the terminal shows `text` somewhere; false if it did not in time.
  bool WaitFor(std::string_view text, std::chrono::milliseconds timeout = std::chrono::seconds(10));
  // The terminal's rows as it shows them, trailing blanks removed.
  std::vector<std::string> Rows();
  // The same, with the escape sequences of the text's attributes (bold shows as ESC [1m).
  std::vector<std::string> RowsWithAttributes();
  // The rows that scrolled up into the terminal's scrollback, then those it shows.
  std::vector<std::string> History();

 private:
  // Runs tmux on this session's socket; returns what it printed.
  std::string Tmux(std::vector<std::string> arguments, int* exit_code = nullptr,
                   bool capture = true);

  std::string socket_;
  bool started_ = false;
};

}  // namespace test
