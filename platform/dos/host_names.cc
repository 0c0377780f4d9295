#include "platform/dos/host_names.h"

#include <algorithm>
#include <cstring>

namespace dos {

HostNames::Offset HostNames::Add(std::string_view name) {
  const std::size_t needed = name.size() + 1;
  if (blocks_.empty() || blocks_.back().capacity - blocks_.back().used < needed) {
    // Blocks double from a small one, so that the many small directories of a deep walk stay
    // small too; a name longer than a block (no directory has one) gets a block of its own.
    const std::size_t doubled = blocks_.empty() ? kFirstBlockChars : 2 * blocks_.back().capacity;
    const std::size_t capacity = std::max(std::min(doubled, kBlockChars), needed);
    blocks_.push_back(Block{std::make_unique_for_overwrite<char[]>(capacity), 0, capacity});
  }
  Block& block = blocks_.back();
  char* copy = block.chars.get() + block.used;
  std::memcpy(copy, name.data(), name.size());
  copy[name.size()] = '\0';
  const Offset offset = Offset((blocks_.size() - 1) << kOffsetBits | block.used);
  block.used += needed;
  ++count_;
  return offset;
}

}  // namespace dos
