#include "platform/dos/host_names.h"

#include <algorithm>
#include <cstring>

namespace dos {
namespace {

// Large enough that the blocks' own bookkeeping is lost in the characters, small enough that
// the unused end of the last one does not matter.
constexpr std::size_t kBlockChars = 64 * 1024;

}  // namespace

const char* HostNames::Add(std::string_view name) {
  const std::size_t needed = name.size() + 1;
  if (blocks_.empty() || blocks_.back().capacity - blocks_.back().used < needed) {
    const std::size_t capacity = std::max(kBlockChars, needed);
    blocks_.push_back(Block{std::make_unique_for_overwrite<char[]>(capacity), 0, capacity});
  }
  Block& block = blocks_.back();
  char* copy = block.chars.get() + block.used;
  std::memcpy(copy, name.data(), name.size());
  copy[name.size()] = '\0';
  block.used += needed;
  ++count_;
  return copy;
}

}  // namespace dos
