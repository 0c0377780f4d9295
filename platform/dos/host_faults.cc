#include "platform/dos/host_faults.h"

#include <atomic>
#include <cerrno>
#include <memory>
#include <mutex>
#include <utility>

namespace dos {
namespace {

struct HookSlot {
  std::atomic<bool> set{false};  // the programs' calls pay one load, never the lock
  std::mutex mutex;
  std::shared_ptr<const FaultHook> hook;
};

HookSlot& Slot() {
  static HookSlot slot;
  return slot;
}

}  // namespace

void SetFaultHook(FaultHook hook) {
  HookSlot& slot = Slot();
  const std::lock_guard lock(slot.mutex);
  slot.hook = hook ? std::make_shared<const FaultHook>(std::move(hook)) : nullptr;
  slot.set.store(slot.hook != nullptr, std::memory_order_release);
}

int InjectedFault(HostCall call, std::string_view name) {
  HookSlot& slot = Slot();
  if (!slot.set.load(std::memory_order_acquire)) return 0;
  std::shared_ptr<const FaultHook> hook;
  {
    const std::lock_guard lock(slot.mutex);
    hook = slot.hook;
  }
  // Called outside the lock: a hook may take its time, or race the call from another thread.
  const int error = hook ? (*hook)(call, name) : 0;
  if (error != 0) errno = error;
  return error;
}

}  // namespace dos
