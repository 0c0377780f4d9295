/*
 * Keeps what restoring the terminal needs in globals filled in beforehand, so that a fatal-signal
 * handler can restore it with only write and tcsetattr. EnterRawMode saves the old mode and
 * SetEmergencyReset copies the reset bytes into a fixed buffer. Both restore paths clear
 * mode_changed, so the saved mode is sent at most once.
 */
#include "platform/console/terminal_restore.h"

#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace console {

namespace {

// Fixed in advance, since a signal handler may read them at any time.
termios saved_mode;
int mode_fd = -1;
volatile std::sig_atomic_t mode_changed = 0;

char reset_bytes[64];
std::size_t reset_size = 0;
int reset_fd = -1;

}  // namespace

bool EnterRawMode(int fd, std::string& error) {
  termios mode;
  if (tcgetattr(fd, &mode) != 0) {
    error = std::string("cannot read the terminal mode: ") + std::strerror(errno);
    return false;
  }
  saved_mode = mode;
  mode_fd = fd;
  mode.c_lflag &= ~(ICANON | ECHO | IEXTEN);
  mode.c_iflag &= ~(ICRNL | INLCR | IGNCR | IXON | ISTRIP);
  mode.c_cc[VMIN] = 1;
  mode.c_cc[VTIME] = 0;
  mode.c_cc[VSUSP] = _POSIX_VDISABLE;
  // Set before tcsetattr, so a signal arriving during the change still restores the mode; cleared
  // again if the change fails.
  mode_changed = 1;
  if (tcsetattr(fd, TCSADRAIN, &mode) != 0) {
    mode_changed = 0;
    error = std::string("cannot set the terminal mode: ") + std::strerror(errno);
    return false;
  }
  return true;
}

void RestoreTerminalMode() {
  if (!mode_changed) return;
  mode_changed = 0;
  tcsetattr(mode_fd, TCSADRAIN, &saved_mode);
}

void SetEmergencyReset(int fd, std::string_view bytes) {
  reset_fd = fd;
  reset_size = std::min(bytes.size(), sizeof reset_bytes);
  std::copy_n(bytes.begin(), reset_size, reset_bytes);
}

void RestoreTerminalInEmergency() {
  if (reset_fd >= 0 && reset_size > 0) {
    [[maybe_unused]] const ssize_t written = write(reset_fd, reset_bytes, reset_size);
  }
  RestoreTerminalMode();
}

}  // namespace console
