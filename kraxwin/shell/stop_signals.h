#pragma once

class QWidget;

namespace kraxwin {

// SIGTERM, SIGINT and SIGHUP close `window` as its close box would: a run under way finishes
// the entry in hand and stops (as on "Stop !"), then the window closes and the program ends.
// Called again for another window, the signals close that one.
void CloseOnStopSignals(QWidget* window);

// The signal that closed the window (the last one, when several came), 0 when none did: the program
// ends by it, so that its caller learns how it ended.
int StopSignal();

}  // namespace kraxwin
