#pragma once

#include <cstdint>
#include <string_view>

#include "kraxwin/engine/engine.h"

namespace kraxwin {

// How a scan of one directory level ended.
enum class ScanStatus {
  Done,
  LevelEnded,  // a question answered Cancel, or a subdirectory that could not be entered or
               // left: the rest of this level was skipped; the level above goes on
  Stopped,     // the run was stopped (`cancelled` is set): every level returns
};

// Lists or deletes what `mask` matches in the current directory of the current drive: files
// through the date bounds (packed date-times, 0 for none), the attribute boxes and the file
// question; with `recursively` the matching directories with their whole contents, then the
// same mask in every other subdirectory (unless `first_level_only` or the mask is "*.*"). One
// result line an item, counted in the run state. Returns in the directory it started in,
// except when the way back up no longer leads there.
ScanStatus BALAYER(Engine& engine, std::string_view mask, std::int32_t older, std::int32_t newer);

}  // namespace kraxwin
