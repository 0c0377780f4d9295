#pragma once

#include <functional>
#include <string_view>

namespace dos {

// The host calls through which this layer reads and changes the disk.
enum class HostCall { Open, List, Stat, Unlink, Write, Flush, Close };

// A seam for tests: a hook that sees each host call before it is made, with the entry's name
// ("" when the call takes a descriptor only), and returns 0 to let it go on or an errno value
// to make it fail with. A hook may also change the disk first, to race the call. None is set
// in the programs.
//
// The hook is called from every thread that touches the disk, the look-ahead's included, so
// that a fault reaches the path a large directory takes too; a hook must therefore be safe to
// call from two threads at once. Setting or clearing it is safe while searches run.
using FaultHook = std::function<int(HostCall call, std::string_view name)>;
void SetFaultHook(FaultHook hook);

// The errno value the hook gives the call, 0 when there is no hook or it lets the call go on;
// errno is set to it.
int InjectedFault(HostCall call, std::string_view name = {});

}  // namespace dos
