#pragma once

#include "platform/console/screen_observer.h"

namespace console {

// Shows the screen on an output device as it changes.
class Presentation : public ScreenObserver {
 public:
  // Shows everything written so far; called before a key read may wait.
  virtual void Flush() = 0;
  // Called at each key poll: shows what has waited a while, so that a busy run shows progress.
  virtual void FlushIfStale() = 0;
  // Called once at the program's end: leaves the device ready for what comes after.
  virtual void Finish() = 0;
};

}  // namespace console
