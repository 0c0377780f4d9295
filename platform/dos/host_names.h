#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace dos {

// Host names of one directory, each NUL-terminated (as the *at calls take them), packed one
// after the other in blocks of up to 64 KiB: a million names cost little more than their
// characters, a name never moves once added, and 32 bits reach any of them (up to 4 GiB of
// names).
class HostNames {
 public:
  using Offset = std::uint32_t;

  // Copies `name` in.
  Offset Add(std::string_view name);
  const char* At(Offset offset) const {
    return blocks_[offset >> kOffsetBits].chars.get() + (offset & (kBlockChars - 1));
  }
  std::size_t size() const { return count_; }

  // Calls `visit` with the offset of each name, in the order they were added.
  template <typename Visit>
  void ForEach(Visit&& visit) const {
    for (std::size_t index = 0; index < blocks_.size(); ++index) {
      const Block& block = blocks_[index];
      for (std::size_t at = 0; at < block.used;) {
        visit(Offset(index << kOffsetBits | at));
        at += std::char_traits<char>::length(block.chars.get() + at) + 1;
      }
    }
  }

 private:
  static constexpr int kOffsetBits = 16;
  static constexpr std::size_t kBlockChars = std::size_t(1) << kOffsetBits;
  static constexpr std::size_t kFirstBlockChars = 32;

  struct Block {
    std::unique_ptr<char[]> chars;
    std::size_t used = 0;
    std::size_t capacity = 0;
  };
  std::vector<Block> blocks_;
  std::size_t count_ = 0;
};

}  // namespace dos
