#include "platform/deletion/zero_fill.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace deletion {

namespace {
constexpr std::uint64_t kZeroBlockBytes = 1 << 20;
}  // namespace

ZeroFillResult ZeroFile(dos::FileSystem& fs, std::string_view name) {
  dos::File file;
  if (dos::Failed(fs.OpenForWriting(name, file))) return ZeroFillResult::NotOpened;
  if (file.LinkCount() > 1) return ZeroFillResult::NotOpened;  // the other names share the data
  std::uint64_t remaining = file.Size();
  const std::vector<char> zeroes(std::min(remaining, kZeroBlockBytes), 0);
  ZeroFillResult result = ZeroFillResult::Zeroed;
  while (remaining > 0 && result == ZeroFillResult::Zeroed) {
    const std::uint64_t chunk = std::min<std::uint64_t>(remaining, zeroes.size());
    remaining -= chunk;
    if (dos::Failed(file.Write(zeroes.data(), chunk))) result = ZeroFillResult::WriteFailed;
  }
  if (dos::Failed(file.Close())) result = ZeroFillResult::CloseFailed;
  return result;
}

}  // namespace deletion
