#pragma once

#include <sys/types.h>

#include <memory>
#include <string>
#include <string_view>

#include "platform/dos/dos_error.h"
#include "platform/dos/host_calls.h"

namespace dos {

// Writes `content` to a new file beside `name` in the directory open as `directory`, with
// `mode`, flushes it and renames it to `name`: the old file stays whole until the new one is
// complete, and a failure leaves no new file behind. With `replacing` off an entry that took the
// name meanwhile is kept (Error::AccessDenied). Error::PathNotFound, nothing written, when the
// directory takes no new file; Error::WriteFault when writing, flushing or renaming fails. The
// reason is noted (LastFailure). The writes, flush and close go through `host_calls`.
Error WriteBesideAndRename(int directory, const std::string& name, std::string_view content,
                           mode_t mode, bool replacing,
                           std::shared_ptr<HostCalls> host_calls = HostCalls::Real());

// The name the new file has until it is renamed: hidden, beside `name`, and this process's own.
std::string FileBeside(std::string_view name);

}  // namespace dos
