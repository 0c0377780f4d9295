/*
 * Masks the special bits out of a found entry's attributes and writes the rest back under its
 * found name.
 */
#include "platform/deletion/special_attributes.h"

#include "platform/dos/attributes.h"

namespace deletion {

dos::Error ClearSpecialAttributes(dos::FileSystem& fs, const dos::FindRecord& entry) {
  if ((entry.attrib & dos::attr::kSpecial) == 0) return dos::Error::None;
  return fs.SetAttributes(entry.name, entry.attrib & ~dos::attr::kSpecial);
}

}  // namespace deletion
