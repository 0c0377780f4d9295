#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "platform/dos/directory_chain.h"
#include "platform/dos/drive_table.h"
#include "platform/dos/host_calls.h"

namespace dos {

// The drives of the file system: for each mapped letter the chain of its current directory,
// and which drive is current.
class DriveState {
 public:
  // Opens every drive root of the table and makes current the drive and directory holding
  // the host working directory, every host call going through `host_calls`. Null, with
  // `error` set, when either is unusable.
  static std::unique_ptr<DriveState> Open(std::string_view drive_table,
                                          std::string_view host_working_directory,
                                          const std::shared_ptr<HostCalls>& host_calls,
                                          std::string& error);

  int current() const { return current_; }
  void Select(int drive) {
    if (Chain(drive)) current_ = drive;
  }
  // The chain of a drive (-1: the current one), null when the drive is not mapped.
  DirectoryChain* Chain(int drive) const;

 private:
  int current_ = 0;
  std::array<std::unique_ptr<DirectoryChain>, kDriveCount> chains_;
};

}  // namespace dos
