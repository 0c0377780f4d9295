#include "platform/deletion/erase.h"

namespace deletion {

EraseOutcome EraseFoundFile(dos::FileSystem& fs, const dos::FindRecord& entry, bool recheck,
                            bool zero_fill) {
  if (!zero_fill) return {!dos::Failed(fs.DeleteFound(entry, recheck)), ZeroFillResult::Zeroed};
  dos::File content;
  if (dos::Failed(fs.EraseFound(entry, recheck, content))) {
    return {false, ZeroFillResult::NotOpened};
  }
  return {true, ZeroFile(content, 1)};
}

}  // namespace deletion
