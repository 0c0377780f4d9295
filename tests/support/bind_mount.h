#pragma once

#include <string>

namespace test {

// Binds a host file or directory over another for as long as it lives (as containers bind
// /etc/hosts). Tests run as root; where mounts are refused, mounted() is false and the test
// is skipped.
class BindMount {
 public:
  BindMount(const std::string& source, const std::string& target);
  ~BindMount();
  BindMount(const BindMount&) = delete;
  BindMount& operator=(const BindMount&) = delete;

  bool mounted() const { return mounted_; }

 private:
  std::string target_;
  bool mounted_ = false;
};

}  // namespace test
