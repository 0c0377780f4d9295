#include "platform/deletion/special_attributes.h"

#include "platform/dos/attributes.h"

namespace deletion {

namespace {
constexpr std::uint8_t kSpecialBits =
    dos::attr::kReadOnly | dos::attr::kHidden | dos::attr::kSystem;
}  // namespace

dos::Error ClearSpecialAttributes(dos::FileSystem& fs, const dos::FindRecord& entry) {
  if ((entry.attrib & kSpecialBits) == 0) return dos::Error::None;
  return fs.SetAttributes(entry.name, entry.attrib & ~kSpecialBits);
}

}  // namespace deletion
