#pragma once

namespace console {

// SIGINT (Ctrl+C), SIGTERM and SIGPIPE become a request to stop, which the keyboards turn into
// Esc.
// Fatal signals restore the terminal, then take their course. Installed once per process.
void InstallSignalHandlers();

bool StopRequested();
// Becomes readable once a stop is requested, so that a wait for a key can end on it.
int StopRequestFd();

}  // namespace console
