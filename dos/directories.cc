/*
 * Returns the run to StartDirectory through the shared deletion helper.
 */
#include "dos/directories.h"

#include "platform/deletion/drive_directory.h"

namespace krax {

bool RestoreStartDirectory(Krax& krax) {
  return deletion::ReturnToDirectory(krax.fs, krax.state.StartDirectory);
}

}  // namespace krax
