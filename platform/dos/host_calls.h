#pragma once

#include <memory>
#include <string_view>

namespace dos {

// The host calls through which this layer reads and changes the disk.
enum class HostCall { Open, List, Stat, Unlink, Write, Flush, Close };

// What the file layer is handed to make its host calls through: each call is shown to it
// first, with the entry's name ("" when the call takes a descriptor only), and it answers 0 to
// let the call go on or an errno value to make it fail with. The programs use the real calls
// (also what a null one stands for); a test hands one that fails a call, or changes the disk
// first to race it.
//
// A FileSystem keeps its HostCalls for as long as anything it opened lives (its searches,
// files and the look-ahead's thread share ownership), and calls it from every thread that
// touches the disk, the look-ahead's included: an implementation must be safe to call from
// two threads at once.
class HostCalls {
 public:
  // The real calls, nothing injected.
  static std::shared_ptr<HostCalls> Real();

  virtual ~HostCalls() = default;

  // The errno value the call is to fail with, 0 when it goes on; errno is set to it.
  int InjectedFault(HostCall call, std::string_view name = {});

 protected:
  virtual int Before(HostCall call, std::string_view name) = 0;
};

}  // namespace dos
