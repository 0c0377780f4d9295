#pragma once

namespace console {

// SIGINT (Ctrl+C), SIGTERM, SIGHUP, SIGQUIT and SIGPIPE become a request to stop, which the
// keyboards turn into Esc. Fatal signals restore the terminal, then take their course; their
// handler runs on a stack of its own, so that a stack overflow is handled too. Installed once per
// process.
void InstallSignalHandlers();

bool StopRequested();
// The signal that asked for the stop, 0 when none did: the program ends by
// it once it has stopped, so that its caller learns how it ended.
int StopSignal();
// Becomes readable once a stop is requested, so that a wait for a key can end on it.
int StopRequestFd();

}  // namespace console
