#include "platform/console/signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>

#include "platform/console/terminal_restore.h"

namespace console {

namespace {

volatile std::sig_atomic_t stop_requested = 0;
volatile std::sig_atomic_t stop_signal = 0;
int stop_pipe[2] = {-1, -1};

// A closed terminal (SIGHUP) and a quit key (SIGQUIT) stop a run as SIGTERM does: a file under
// way is finished, never left half done, and the totals are written.
constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr int kFatalSignals[] = {SIGILL, SIGABRT, SIGBUS, SIGFPE, SIGSEGV};
struct sigaction previous_actions[NSIG];

void OnStop(int signal) {
  stop_requested = 1;
  if (stop_signal == 0) stop_signal = signal;
  const char byte = 0;
  [[maybe_unused]] const ssize_t written = write(stop_pipe[1], &byte, 1);
}

void OnFatal(int signal, siginfo_t* info, void*) {
  RestoreTerminalInEmergency();
  sigaction(signal, &previous_actions[signal], nullptr);
  // A fault comes back by itself when the instruction runs again; a sent signal is re-sent.
  if (info->si_code <= 0) raise(signal);
}

}  // namespace

void InstallSignalHandlers() {
  static bool installed = false;
  if (installed) return;
  installed = true;

  if (pipe2(stop_pipe, O_CLOEXEC | O_NONBLOCK) != 0) stop_pipe[0] = stop_pipe[1] = -1;
  struct sigaction stop = {};
  stop.sa_handler = OnStop;
  stop.sa_flags = SA_RESTART;
  sigemptyset(&stop.sa_mask);
  for (const int signal : kStopSignals)
    sigaction(signal, &stop, nullptr);
  // A reader that went away (krax ... | head -1): the output is lost, but the run stops as on
  // Esc and the terminal is given back.
  sigaction(SIGPIPE, &stop, nullptr);

  static char alternate_stack[64 * 1024];
  stack_t stack = {};
  stack.ss_sp = alternate_stack;
  stack.ss_size = sizeof alternate_stack;
  const bool own_stack = sigaltstack(&stack, nullptr) == 0;
  struct sigaction fatal = {};
  fatal.sa_sigaction = OnFatal;
  fatal.sa_flags = SA_SIGINFO | (own_stack ? SA_ONSTACK : 0);
  sigemptyset(&fatal.sa_mask);
  for (const int signal : kFatalSignals)
    sigaction(signal, &fatal, &previous_actions[signal]);
}

bool StopRequested() {
  return stop_requested != 0;
}

int StopSignal() {
  return stop_signal;
}

int StopRequestFd() {
  return stop_pipe[0];
}

}  // namespace console
