#pragma once

#include "platform/deletion/zero_fill.h"
#include "platform/dos/file_system.h"
#include "platform/dos/find_record.h"

namespace deletion {

// What became of a file the walk erased.
struct EraseOutcome {
  bool erased = false;                           // its name is gone
  ZeroFillResult fill = ZeroFillResult::Zeroed;  // Zeroed also when no fill was asked
  int reason = 0;  // errno value of the failure, 0 when none or unknown

  bool Succeeded() const { return erased && fill == ZeroFillResult::Zeroed; }
};

// Erases the file the entry's search found last; with `zero_fill` its data is overwritten with
// zero bytes too. The name goes first and the data after it, through the descriptor opened
// before: a fill before an erase that then fails would destroy the data of a file that stays,
// and no look beforehand can tell the erase will succeed (a directory made read-only, a file
// made immutable or bound over meanwhile). Only data left without any name is filled. A failed
// erase changes nothing. `recheck`: see dos::FileSystem::DeleteFound.
EraseOutcome EraseFoundFile(dos::FileSystem& fs, const dos::FindRecord& entry, bool recheck,
                            bool zero_fill);

}  // namespace deletion
