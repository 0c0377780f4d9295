#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace console {

// Output to a descriptor, gathered and written in large pieces so that a long run is not
// slowed down by its terminal or pipe.
class OutputBuffer {
 public:
  explicit OutputBuffer(int fd) : fd_(fd) {}

  // Writes out once enough is gathered.
  void Append(std::string_view bytes);
  void Flush();
  // Whether something gathered has waited long enough to be shown while the program works.
  bool Stale() const;

 private:
  static constexpr std::size_t kFlushSize = std::size_t{16} * 1024;
  static constexpr std::chrono::milliseconds kMaxDelay{100};

  int fd_;
  std::string pending_;
  std::chrono::steady_clock::time_point first_pending_;
};

}  // namespace console
