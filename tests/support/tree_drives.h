#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/dos/file_system.h"
#include "tests/support/temp_tree.h"

namespace test {

// A file system over host directories, given as a drive table ("C=/tmp/x;D=/tmp/y"), started
// in the host directory `start`, its host calls made through `host_calls`. Null, with the test
// failed, when it cannot be opened.
std::unique_ptr<dos::FileSystem> OpenDrives(
    const std::string& table, const std::string& start,
    std::shared_ptr<dos::HostCalls> host_calls = dos::HostCalls::Real());

// Drive C over the whole tree, started in `start` (relative to the tree's root).
std::unique_ptr<dos::FileSystem> MountTree(
    const TempTree& tree, std::string_view start = "",
    std::shared_ptr<dos::HostCalls> host_calls = dos::HostCalls::Real());

}  // namespace test
