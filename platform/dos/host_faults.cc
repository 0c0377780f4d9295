#include "platform/dos/host_faults.h"

#include <cerrno>
#include <utility>

namespace dos {
namespace {

FaultHook& Hook() {
  static FaultHook hook;
  return hook;
}

}  // namespace

void SetFaultHook(FaultHook hook) {
  Hook() = std::move(hook);
}

bool HasFaultHook() {
  return bool(Hook());
}

int InjectedFault(HostCall call, std::string_view name) {
  if (!Hook()) return 0;
  const int error = Hook()(call, name);
  if (error != 0) errno = error;
  return error;
}

}  // namespace dos
