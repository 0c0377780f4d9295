#pragma once

#include "platform/dos/dos_error.h"

namespace dos {

// Why the last operation of this layer that failed on this thread failed, as an errno value;
// 0 when nothing failed yet. The walks show it after a failure line. Set by the erase, the
// removal of a directory, the descent into one, the reading of a directory, the status read of
// an entry and the writes of a fill.
int LastFailure();
void NoteFailure(int reason);

// Notes `reason` and answers `error`, for a failure's return.
inline Error FailedWith(Error error, int reason) {
  NoteFailure(reason);
  return error;
}

}  // namespace dos
