#pragma once

#include <utility>

#include "platform/dos/host_faults.h"

namespace test {

// Makes host calls of the DOS layer fail, or race, for as long as it lives.
class ScopedFaults {
 public:
  explicit ScopedFaults(dos::FaultHook hook) { dos::SetFaultHook(std::move(hook)); }
  ~ScopedFaults() { dos::SetFaultHook(nullptr); }
  ScopedFaults(const ScopedFaults&) = delete;
  ScopedFaults& operator=(const ScopedFaults&) = delete;
};

}  // namespace test
