/*
 * Splits one selection entry by dos::SplitSpecification, refusing a cut name and otherwise keeping
 * its drive, directory and mask.
 */
#include "kraxwin/engine/selection_entry.h"

#include "platform/dos/file_spec.h"

namespace kraxwin {

std::optional<SelectionEntry> SplitEntry(std::string_view entry) {
  const dos::FileSpec spec = dos::SplitSpecification(entry);
  if (spec.cut) return std::nullopt;
  return SelectionEntry{spec.drive, spec.directory, spec.Mask()};
}

}  // namespace kraxwin
