#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kraxwin/engine/engine.h"
#include "platform/deletion/walk.h"

namespace kraxwin {

// Lists or deletes what `mask` matches in the current directory of the current drive, by the
// run's rules taken when it started: files through the date bounds, the attribute boxes and
// the file question; with recursion the matching directories with their whole contents, then
// the same mask in every other subdirectory. One result line an item, counted in the run
// state's totals. A stopped walk sets `cancelled`. Returns in the directory it started in,
// except when the way back up no longer leads there.
deletion::WalkEnd BALAYER(Engine& engine, std::string_view mask);

// The warning for an exact name several entries bear, which is skipped.
void WarnAmbiguousName(Engine& engine, std::string_view path,
                       const std::vector<std::string>& host_names);

}  // namespace kraxwin
