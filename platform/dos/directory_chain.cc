#include "platform/dos/directory_chain.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "platform/dos/failure_reason.h"
#include "platform/dos/host_faults.h"

namespace dos {
namespace {

// How many of the deepest levels keep their descriptor open, besides the root.
constexpr std::size_t kOpenLevels = 4;

}  // namespace

DirectoryChain::DirectoryChain(std::shared_ptr<Directory> root) {
  frames_.push_back(Frame{"", std::move(root)});
}

Error DirectoryChain::Change(const std::vector<std::string>& parts, bool absolute,
                             bool same_file_system) {
  Walk walk;
  const Error error = Follow(parts, absolute, same_file_system, walk);
  if (Failed(error)) {
    LimitDescriptors();
    return error;
  }
  Commit(std::move(walk));
  return Error::None;
}

Error DirectoryChain::Resolve(const std::vector<std::string>& parts, bool absolute,
                              std::shared_ptr<Directory>& directory) {
  Walk walk;
  const Error error = Follow(parts, absolute, false, walk);
  if (!Failed(error)) {
    directory = walk.added.empty() ? frames_[walk.kept - 1].directory : walk.added.back().directory;
  }
  return error;
}

Error DirectoryChain::EnterHostNames(const std::vector<std::string>& host_names) {
  Walk walk{1, {}};
  for (const std::string& host : host_names) {
    AliasMap* names = walk.Last(frames_).Names();
    const std::optional<std::uint32_t> index = names ? names->FindHost(host) : std::nullopt;
    if (!index) return Error::PathNotFound;
    if (const Error error = Down(walk, *index, false); Failed(error)) return error;
  }
  Commit(std::move(walk));
  return Error::None;
}

Error DirectoryChain::Follow(const std::vector<std::string>& parts, bool absolute,
                             bool same_file_system, Walk& walk) {
  walk.kept = absolute ? 1 : frames_.size();
  for (const std::string& part : parts) {
    if (part == ".") continue;
    if (part == "..") {
      if (const Error error = Up(walk); Failed(error)) return error;
      continue;
    }
    const std::optional<std::uint32_t> index = walk.Last(frames_).Lookup(part);
    if (!index) return FailedWith(Error::PathNotFound, ENOENT);
    if (const Error error = Down(walk, *index, same_file_system); Failed(error)) return error;
  }
  return Error::None;
}

Error DirectoryChain::Up(Walk& walk) {
  if (walk.added.empty() && walk.kept == 1) return Error::PathNotFound;  // never above the root
  const std::size_t added = walk.added.size();
  if (added < 2) reopened_from_ = std::min(reopened_from_, walk.kept - 2 + added);
  Directory& child = walk.Last(frames_);
  Directory& parent = added >= 2   ? *walk.added[added - 2].directory
                      : added == 1 ? *frames_[walk.kept - 1].directory
                                   : *frames_[walk.kept - 2].directory;
  if (!parent.is_open()) {
    UniqueFd reopened(
        InjectedFault(HostCall::Open, "..") != 0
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
  if (added > 0) {
    walk.added.pop_back();
  } else {
    --walk.kept;
  }
  return Error::None;
}

Error DirectoryChain::Down(Walk& walk, std::uint32_t index, bool same_file_system) {
  Directory& parent = walk.Last(frames_);
  std::shared_ptr<Directory> child;
  if (const Error error = parent.OpenSubdirectory(index, same_file_system, registry_, child);
      Failed(error)) {
    return error;
  }
  if (walk.added.empty() && walk.kept < frames_.size() && frames_[walk.kept].directory == child) {
    reopened_from_ = std::min(reopened_from_, walk.kept);
    ++walk.kept;  // back down the chain itself
    return Error::None;
  }
  walk.added.push_back(Frame{parent.Names()->dos(index), std::move(child)});
  if (walk.added.size() > kOpenLevels)
    walk.added[walk.added.size() - 1 - kOpenLevels].directory->Close();
  return Error::None;
}

void DirectoryChain::Commit(Walk&& walk) {
  frames_.resize(walk.kept);
  path_ends_.resize(walk.kept - 1);
  path_.resize(path_ends_.empty() ? 0 : path_ends_.back());
  for (Frame& frame : walk.added) {
    path_.append("\\").append(frame.dos_name);
    path_ends_.push_back(path_.size());
    frames_.push_back(std::move(frame));
  }
  LimitDescriptors();
}

void DirectoryChain::LimitDescriptors() {
  const std::size_t first_open = frames_.size() > kOpenLevels ? frames_.size() - kOpenLevels : 1;
  for (std::size_t i = std::max<std::size_t>(1, std::min(reopened_from_, closed_end_));
       i < first_open; ++i) {
    frames_[i].directory->Close();
  }
  closed_end_ = first_open;
  reopened_from_ = SIZE_MAX;
}

}  // namespace dos
