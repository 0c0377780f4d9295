#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/dos/directory.h"
#include "platform/dos/dos_error.h"

namespace dos {

// A chain of directories as it was: its directories are held, and the last one's descriptor
// with them, so that the way back to it never looks a name up.
struct HeldChain {
  std::vector<std::shared_ptr<Directory>> directories;
  std::vector<std::string> dos_names;
  UniqueFd current;
};

// The current directory of one drive: the chain of directories from the drive root down to
// it. Only the root and the last few levels keep a descriptor open, so a deep walk does not
// run out of them. Going up reopens a parent through ".." of its child and checks it against
// the device and inode recorded on the way down: a directory moved in the meantime stops the
// way up with an error rather than leading elsewhere.
class DirectoryChain {
 public:
  explicit DirectoryChain(std::shared_ptr<Directory> root);

  // "\" at the root, "\DIR\SUB" below, in 8.3 names; kept up to date as the chain changes.
  const std::string& DosPath() const { return frames_.size() == 1 ? kRootPath : path_; }
  // How many levels the current directory lies below the drive root.
  std::size_t Depth() const { return frames_.size() - 1; }
  const std::shared_ptr<Directory>& Current() const { return frames_.back().directory; }

  // Follows `parts` ("." and ".." included) from the root (`absolute`) or from the current
  // directory, never above the root; on success the result becomes the current directory,
  // on failure nothing changes. With `same_file_system`, mount points are not entered.
  // Error::AmbiguousName when a name on the way is borne by several entries, whose host names
  // then go to `bearers` (when given).
  Error Change(const std::vector<std::string>& parts, bool absolute, bool same_file_system,
               std::vector<std::string>* bearers = nullptr);
  // The directory `parts` leads to, the current directory left as it is. It may hold levels
  // open beyond the usual few until LimitDescriptors().
  Error Resolve(const std::vector<std::string>& parts, bool absolute,
                std::shared_ptr<Directory>& directory, std::vector<std::string>* bearers = nullptr);
  // Makes current the directory reached from the root by these host names.
  Error EnterHostNames(const std::vector<std::string>& host_names);

  // The chain as it is, to be made current again by Restore.
  HeldChain Save() const;
  // Makes the saved directories current again. Error::PathNotFound, nothing changed, when the
  // saved current directory was removed or cannot be held open.
  Error Restore(const HeldChain& saved);

  // Closes the descriptors of the levels between the root and the last few.
  void LimitDescriptors();

 private:
  struct Frame {
    std::string dos_name;
    std::shared_ptr<Directory> directory;
  };
  static inline const std::string kRootPath = "\\";
  // A way through the chain: the first `kept` frames, then the frames added.
  struct Walk {
    std::size_t kept = 0;
    std::vector<Frame> added;
    Directory& Last(std::vector<Frame>& frames) {
      return added.empty() ? *frames[kept - 1].directory : *added.back().directory;
    }
  };

  Error Follow(const std::vector<std::string>& parts, bool absolute, bool same_file_system,
               Walk& walk, std::vector<std::string>* bearers);
  Error Up(Walk& walk);
  Error Down(Walk& walk, std::uint32_t index, const EntryId& seen, bool same_file_system);
  void Commit(Walk&& walk);

  std::vector<Frame> frames_;
  std::vector<std::size_t> path_ends_;  // length of path_ up to each frame below the root
  std::string path_;                    // "\DIR\SUB" of the frames below the root
  // The frames [1, closed_end_) were closed when descriptors were last limited; since then
  // only frames from reopened_from_ on were opened again. So limiting costs what changed,
  // not the depth.
  std::size_t closed_end_ = 1;
  std::size_t reopened_from_ = SIZE_MAX;
};

}  // namespace dos
