#pragma once

#include <string>
#include <string_view>

namespace console {

// Puts the keyboard's terminal in raw mode: keys one by one, without echo, Enter as CR.
// Ctrl+C still raises SIGINT; Ctrl+Z is an ordinary key, since a suspended run would leave
// the terminal raw under the shell. False, with `error` saying why, when `fd` refuses.
bool EnterRawMode(int fd, std::string& error);
// Gives the terminal back the mode it had before EnterRawMode; does nothing the second time.
void RestoreTerminalMode();

// Bytes that reset the screen terminal's attributes, kept for RestoreTerminalInEmergency.
void SetEmergencyReset(int fd, std::string_view bytes);
// Resets the attributes, goes to a new line and restores the mode: for fatal signals, so it
// only uses async-signal-safe calls.
void RestoreTerminalInEmergency();

}  // namespace console
