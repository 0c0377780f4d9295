#include "kraxwin/shell/stop_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QPointer>
#include <QSocketNotifier>
#include <QWidget>
#include <csignal>

namespace kraxwin {

namespace {

volatile std::sig_atomic_t stop_signal = 0;
int stop_pipe[2] = {-1, -1};

// Only what a handler may do: note the signal and wake the event loop, which closes the window
// on the program's own time, between two entries of a run at the soonest.
void OnStopSignal(int signal) {
  stop_signal = signal;
  const char byte = 0;
  [[maybe_unused]] const ssize_t written = write(stop_pipe[1], &byte, 1);
}

}  // namespace

void CloseOnStopSignals(QWidget* window) {
  if (stop_pipe[0] < 0 && pipe2(stop_pipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  auto* notifier = new QSocketNotifier(stop_pipe[0], QSocketNotifier::Read, window);
  QObject::connect(notifier, &QSocketNotifier::activated, window,
                   [target = QPointer<QWidget>(window)] {
                     char bytes[16];
                     while (read(stop_pipe[0], bytes, sizeof bytes) > 0) {
                     }
                     if (target) target->close();
                   });
  struct sigaction stop = {};
  stop.sa_handler = OnStopSignal;
  stop.sa_flags = SA_RESTART;
  sigemptyset(&stop.sa_mask);
  for (const int signal : {SIGTERM, SIGINT, SIGHUP})
    sigaction(signal, &stop, nullptr);
}

int StopSignal() {
  return stop_signal;
}

}  // namespace kraxwin
