#include "platform/deletion/erase.h"

#include "platform/dos/failure_reason.h"

namespace deletion {

EraseOutcome EraseFoundFile(dos::FileSystem& fs, const dos::FindRecord& entry, bool recheck,
                            bool zero_fill) {
  if (!zero_fill) {
    if (dos::Failed(fs.DeleteFound(entry, recheck))) {
      return {false, ZeroFillResult::Zeroed, dos::LastFailure()};
    }
    return {true, ZeroFillResult::Zeroed};
  }
  dos::File content;
  if (dos::Failed(fs.EraseFound(entry, recheck, content))) {
    return {false, ZeroFillResult::NotOpened, dos::LastFailure()};
  }
  const ZeroFillResult fill = ZeroFile(content, 1);
  // A write or the flush tells why; data kept by another name, or no regular file, does not.
  const bool host_failure =
      fill == ZeroFillResult::WriteFailed || fill == ZeroFillResult::CloseFailed;
  return {true, fill, host_failure ? dos::LastFailure() : 0};
}

}  // namespace deletion
