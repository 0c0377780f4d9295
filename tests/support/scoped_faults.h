#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>

#include "platform/dos/host_calls.h"

namespace test {

// What a test makes of a host call: 0 to let it go on, or an errno value to fail it with; it
// may change the disk first, to race the call.
using FaultHook = std::function<int(dos::HostCall call, std::string_view name)>;

// The host calls a test hands its file system: the real ones, but for the hook a ScopedFaults
// sets. Safe to call from the look-ahead's thread while the test sets or clears the hook.
class FaultSeam final : public dos::HostCalls {
 public:
  // Sets the hook (none: the real calls); once it returns, no call of the old hook is still
  // under way, so a hook may use what lives only as long as it is set.
  void Set(FaultHook hook);

 protected:
  int Before(dos::HostCall call, std::string_view name) override;

 private:
  std::mutex mutex_;
  std::condition_variable calls_done_;
  std::shared_ptr<const FaultHook> hook_;
  int calls_under_way_ = 0;
};

// Makes host calls through `seam` fail, or race, for as long as it lives.
class ScopedFaults {
 public:
  ScopedFaults(FaultSeam& seam, FaultHook hook) : seam_(seam) { seam_.Set(std::move(hook)); }
  ~ScopedFaults() { seam_.Set(nullptr); }
  ScopedFaults(const ScopedFaults&) = delete;
  ScopedFaults& operator=(const ScopedFaults&) = delete;

 private:
  FaultSeam& seam_;
};

}  // namespace test
