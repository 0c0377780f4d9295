/*
 * Keeps the chain of directories from the drive root to the current directory, along with the DOS
 * path text for it, and moves it along path parts. Change and Resolve run Follow into a Walk,
 * which records how many existing frames are kept and which new frames are added; Change,
 * EnterHostNames and Restore then commit a walk into frames_ and the path, while Resolve does not.
 * Going down opens each subdirectory through its parent and checks its identity, and going up
 * reopens a closed parent through "..". To bound open descriptors, only the root and the deepest
 * few levels stay open, and LimitDescriptors closes the rest.
 */
#include "platform/dos/directory_chain.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "platform/dos/failure_reason.h"

namespace dos {
namespace {

// How many of the deepest levels keep their descriptor open, besides the root.
constexpr std::size_t kOpenLevels = 4;

}  // namespace

DirectoryChain::DirectoryChain(std::shared_ptr<Directory> root) {
  // Frame 0 is the root: its empty name adds nothing to the path, and LimitDescriptors never
  // closes it because it starts at 1.
  frames_.push_back(Frame{"", std::move(root)});
}

Error DirectoryChain::Change(const std::vector<std::string>& parts, bool absolute,
                             bool same_file_system, std::vector<std::string>* bearers) {
  Walk walk;
  // A failed walk leaves frames_ unchanged, but it may have reopened descriptors along the way, so
  // those are limited again here.
  const Error error = Follow(parts, absolute, same_file_system, walk, bearers);
  if (Failed(error)) {
    LimitDescriptors();
    return error;
  }
  Commit(std::move(walk));
  return Error::None;
}

Error DirectoryChain::Resolve(const std::vector<std::string>& parts, bool absolute,
                              std::shared_ptr<Directory>& directory,
                              std::vector<std::string>* bearers) {
  Walk walk;
  // Resolving never refuses a mount point, because same_file_system is false.
  const Error error = Follow(parts, absolute, false, walk, bearers);
  if (!Failed(error)) {
    // With nothing added, the result is the last kept frame: from a chain of four frames, ".."
    // keeps three and yields frames_[2].
    directory = walk.added.empty() ? frames_[walk.kept - 1].directory : walk.added.back().directory;
  }
  return error;
}

Error DirectoryChain::EnterHostNames(const std::vector<std::string>& host_names) {
  // The walk starts from the root alone, and each name is an exact host name found with FindHost
  // rather than an 8.3 name.
  Walk walk{1, {}};
  for (const std::string& host : host_names) {
    Directory& parent = walk.Last(frames_);
    AliasMap* names = parent.Names();
    const std::optional<std::uint32_t> index = names ? names->FindHost(host) : std::nullopt;
    struct stat status {};
    // A name that is gone from the map or from the disk fails the whole call, and the chain stays
    // where it was.
    if (!index || Failed(parent.StatEntry(*index, status))) return Error::PathNotFound;
    if (const Error error = Down(walk, *index, IdOf(status), false); Failed(error)) return error;
  }
  Commit(std::move(walk));
  return Error::None;
}

HeldChain DirectoryChain::Save() const {
  HeldChain saved;
  for (const Frame& frame : frames_) {
    saved.directories.push_back(frame.directory);
    saved.dos_names.push_back(frame.dos_name);
  }
  // The current directory's descriptor is duplicated, so the saved chain can check and reopen it
  // even after the chain closes its own.
  saved.current.Reset(fcntl(Current()->descriptor(), F_DUPFD_CLOEXEC, 0));
  return saved;
}

Error DirectoryChain::Restore(const HeldChain& saved) {
  struct stat status {};
  // A directory removed meanwhile is held open but has no name left in its parent.
  if (!saved.current.valid() || fstat(saved.current.get(), &status) != 0 || status.st_nlink == 0 ||
      IdOf(status) != saved.directories.back()->id()) {
    return Error::PathNotFound;
  }
  Directory& current = *saved.directories.back();
  // Only the current directory is reopened here; any closed shallower directory is reopened later
  // by Up, through "..".
  if (!current.is_open()) {
    UniqueFd again(fcntl(saved.current.get(), F_DUPFD_CLOEXEC, 0));
    if (!again.valid()) return Error::PathNotFound;
    current.Reopen(std::move(again));
  }
  Walk walk{1, {}};
  for (std::size_t i = 1; i < saved.directories.size(); ++i)
    walk.added.push_back(Frame{saved.dos_names[i], saved.directories[i]});
  frames_.resize(1);
  frames_[0].directory = saved.directories.front();
  // Every frame past the root counts as newly arrived, so LimitDescriptors looks at all of them.
  reopened_from_ = 1;
  Commit(std::move(walk));
  return Error::None;
}

Error DirectoryChain::Follow(const std::vector<std::string>& parts, bool absolute,
                             bool same_file_system, Walk& walk, std::vector<std::string>* bearers) {
  // A relative path keeps every frame, while an absolute one keeps only the root; for example, an
  // absolute A\B from a chain of four frames keeps one frame and then adds two.
  walk.kept = absolute ? 1 : frames_.size();
  for (const std::string& part : parts) {
    if (part == ".") continue;
    if (part == "..") {
      if (const Error error = Up(walk); Failed(error)) return error;
      continue;
    }
    std::uint32_t index = 0;
    struct stat status {};
    const Error error = walk.Last(frames_).Lookup(part, index, status, bearers);
    // AmbiguousName passes through unchanged so the caller gets the bearers; any other failure
    // becomes PathNotFound.
    if (error == Error::AmbiguousName) return error;
    if (Failed(error)) return FailedWith(Error::PathNotFound, ENOENT);
    if (const Error down = Down(walk, index, IdOf(status), same_file_system); Failed(down)) {
      return down;
    }
  }
  return Error::None;
}

Error DirectoryChain::Up(Walk& walk) {
  if (walk.added.empty() && walk.kept == 1) return Error::PathNotFound;  // never above the root
  const std::size_t added = walk.added.size();
  // When the parent about to be used is one of the chain's own frames, its index (kept - 2 +
  // added) is marked for LimitDescriptors to look at again; for example, kept 5 with nothing added
  // marks frame 3.
  if (added < 2) reopened_from_ = std::min(reopened_from_, walk.kept - 2 + added);
  Directory& child = walk.Last(frames_);
  Directory& parent = added >= 2   ? *walk.added[added - 2].directory
                      : added == 1 ? *frames_[walk.kept - 1].directory
                                   : *frames_[walk.kept - 2].directory;
  // A closed parent is reopened through the child's ".." rather than by name, then checked against
  // the identity recorded when it was first opened.
  if (!parent.is_open()) {
    UniqueFd reopened(
        child.host_calls()->InjectedFault(HostCall::Open, "..") != 0
            ? -1
            : openat(child.descriptor(), "..", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat status {};
    if (!reopened.valid() || fstat(reopened.get(), &status) != 0) {
      return FailedWith(Error::PathNotFound, errno);
    }
    // The tree was moved: ".." leads elsewhere now.
    if (IdOf(status) != parent.id()) return FailedWith(Error::PathNotFound, ENOENT);
    parent.Reopen(std::move(reopened));
  }
  // Added frames are dropped first; only when none remain does the walk cut into the kept frames.
  if (added > 0) {
    walk.added.pop_back();
  } else {
    --walk.kept;
  }
  return Error::None;
}

Error DirectoryChain::Down(Walk& walk, std::uint32_t index, const EntryId& seen,
                           bool same_file_system) {
  Directory& parent = walk.Last(frames_);
  UniqueFd opened;
  if (const Error error = parent.OpenSubdirectory(index, seen, same_file_system, opened);
      Failed(error)) {
    return error;
  }
  // Going down into the directory that the chain already holds at that depth reuses its frame; for
  // example, ..\B from root\A\B goes back to the same Directory, with its map and pins.
  if (walk.added.empty() && walk.kept < frames_.size() &&
      frames_[walk.kept].directory->id() == seen) {
    Directory& again = *frames_[walk.kept].directory;
    if (!again.is_open()) again.Reopen(std::move(opened));
    reopened_from_ = std::min(reopened_from_, walk.kept);
    ++walk.kept;  // back down the chain itself
    return Error::None;
  }
  walk.added.push_back(
      Frame{parent.Names()->dos(index),
            std::make_shared<Directory>(std::move(opened), seen, false, parent.host_calls())});
  // At most kOpenLevels added directories stay open during a walk; with five added, the first one
  // is closed.
  if (walk.added.size() > kOpenLevels)
    walk.added[walk.added.size() - 1 - kOpenLevels].directory->Close();
  return Error::None;
}

void DirectoryChain::Commit(Walk&& walk) {
  frames_.resize(walk.kept);
  // path_ends_[i] is where the path text ends after frame i + 1, so the root has no entry; path_
  // is cut back to the end of the last kept frame.
  path_ends_.resize(walk.kept - 1);
  path_.resize(path_ends_.empty() ? 0 : path_ends_.back());
  for (Frame& frame : walk.added) {
    // Each level adds a backslash and its 8.3 name, so two levels give \DOCS\OLD.
    path_.append("\\").append(frame.dos_name);
    path_ends_.push_back(path_.size());
    frames_.push_back(std::move(frame));
  }
  LimitDescriptors();
}

void DirectoryChain::LimitDescriptors() {
  // With seven frames, frames 1-2 are closed and frames 3-6 stay open; with four frames or fewer,
  // nothing past the root is closed.
  const std::size_t first_open = frames_.size() > kOpenLevels ? frames_.size() - kOpenLevels : 1;
  // Frames below closed_end_ were closed by the last call, so the loop starts there, or lower if
  // reopened_from_ shows that a frame was reopened since.
  for (std::size_t i = std::max<std::size_t>(1, std::min(reopened_from_, closed_end_));
       i < first_open; ++i) {
    frames_[i].directory->Close();
  }
  closed_end_ = first_open;
  // Reset so that the next walk records only its own reopenings.
  reopened_from_ = SIZE_MAX;
}

}  // namespace dos
