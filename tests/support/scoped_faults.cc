#include "tests/support/scoped_faults.h"

#include <utility>

namespace test {

void FaultSeam::Set(FaultHook hook) {
  std::unique_lock lock(mutex_);
  hook_ = hook ? std::make_shared<const FaultHook>(std::move(hook)) : nullptr;
  calls_done_.wait(lock, [this] { return calls_under_way_ == 0; });
}

int FaultSeam::Before(dos::HostCall call, std::string_view name) {
  std::shared_ptr<const FaultHook> hook;
  {
    const std::lock_guard lock(mutex_);
    if (!hook_) return 0;
    hook = hook_;
    ++calls_under_way_;
  }
  // Called outside the lock: a hook may take its time, or race the call from another thread.
  const int error = (*hook)(call, name);
  {
    const std::lock_guard lock(mutex_);
    --calls_under_way_;
  }
  calls_done_.notify_all();
  return error;
}

}  // namespace test
