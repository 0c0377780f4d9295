#include "platform/deletion/zero_fill.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace deletion {

namespace {
constexpr std::uint64_t kZeroBlockBytes = 1 << 20;

// Writes zeroes over [start, end) of the file.
bool ZeroRange(dos::File& file, const std::vector<char>& zeroes, std::uint64_t start,
               std::uint64_t end) {
  for (std::uint64_t at = start; at < end;) {
    const std::uint64_t chunk = std::min<std::uint64_t>(end - at, zeroes.size());
    if (dos::Failed(file.WriteAt(zeroes.data(), chunk, at))) return false;
    at += chunk;
  }
  return true;
}

}  // namespace

ZeroFillResult ZeroFile(dos::File& file, std::uint64_t names_allowed) {
  if (!file.IsOpen() || file.LinkCount() >= names_allowed) return ZeroFillResult::NotOpened;
  const std::uint64_t size = file.Size();
  const std::vector<char> zeroes(std::min(size, kZeroBlockBytes), 0);
  ZeroFillResult result = ZeroFillResult::Zeroed;
  // Holes already read as zeroes: only the allocated extents are written, so a sparse file
  // takes no more room than it had.
  std::uint64_t start = 0;
  std::uint64_t end = 0;
  // The length is the one found at the open: a file growing meanwhile is not followed.
  for (std::uint64_t at = 0;
       at < size && result == ZeroFillResult::Zeroed && file.NextDataExtent(at, start, end);
       at = end) {
    end = std::min(end, size);
    if (!ZeroRange(file, zeroes, start, end)) result = ZeroFillResult::WriteFailed;
  }
  if (dos::Failed(file.Close())) result = ZeroFillResult::CloseFailed;
  return result;
}

}  // namespace deletion
