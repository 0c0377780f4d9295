#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace dos {

// Host names of one directory, each NUL-terminated (as the *at calls take them), packed one
// after the other in large blocks: a million names cost little more than their characters, and
// a name never moves once added.
class HostNames {
 public:
  // Copies `name` in; the result stays valid for the object's life, moves included.
  const char* Add(std::string_view name);
  std::size_t size() const { return count_; }

  // Calls `visit` with each name, in the order they were added.
  template <typename Visit>
  void ForEach(Visit&& visit) const {
    for (const Block& block : blocks_) {
      for (std::size_t at = 0; at < block.used;) {
        const char* name = block.chars.get() + at;
        visit(name);
        at += std::char_traits<char>::length(name) + 1;
      }
    }
  }

 private:
  struct Block {
    std::unique_ptr<char[]> chars;
    std::size_t used = 0;
    std::size_t capacity = 0;
  };
  std::vector<Block> blocks_;
  std::size_t count_ = 0;
};

}  // namespace dos
