/*
 * Supplies the real HostCalls, which lets every call go on, and InjectedFault, which sets errno to
 * any nonzero answer from Before so the caller treats it as the call's own failure.
 */
#include "platform/dos/host_calls.h"

#include <cerrno>

namespace dos {
namespace {

class RealHostCalls final : public HostCalls {
 protected:
  int Before(HostCall, std::string_view) override { return 0; }
};

}  // namespace

std::shared_ptr<HostCalls> HostCalls::Real() {
  return std::make_shared<RealHostCalls>();
}

int HostCalls::InjectedFault(HostCall call, std::string_view name) {
  const int error = Before(call, name);
  if (error != 0) errno = error;
  return error;
}

}  // namespace dos
