/*
 * Keeps the last noted errno value separately for each thread.
 */
#include "platform/dos/failure_reason.h"

namespace dos {
namespace {
thread_local int last_failure = 0;
}  // namespace

int LastFailure() {
  return last_failure;
}

void NoteFailure(int reason) {
  last_failure = reason;
}

}  // namespace dos
