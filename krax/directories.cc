/*
 * Sends the run back to its recorded start directory.
 */
#include "krax/directories.h"

#include "platform/dos/drive_directory.h"

namespace krax {

bool RestoreStartDirectory(Krax& krax) {
  return dos::ReturnToDirectory(krax.fs, krax.start_directory);
}

}  // namespace krax
