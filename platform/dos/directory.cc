/*
 * Reads a host directory's listing and resolves 8.3 names against it for one Directory. Names()
 * builds the AliasMap on first use through Reload(), which lists the directory and then either
 * builds the map or refreshes it. Lookup turns an 8.3 name into one entry by reading the status of
 * each entry bearing it, preferring an entry that a search has pinned. OpenSubdirectory opens a
 * found entry relative to this directory's descriptor and checks that it is still the entry the
 * lookup saw. Every host call first asks the shared HostCalls for an injected fault.
 */
#include "platform/dos/directory.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/dos/failure_reason.h"
#include "platform/dos/mount_point.h"

namespace dos {

std::optional<HostNames> ListHostNames(HostCalls& host_calls, int directory,
                                       std::vector<std::string>* subdirectories) {
  // A descriptor of its own, so that reading does not move the shared one's position.
  const int own = openat(directory, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (own < 0) return std::nullopt;
  // On success fdopendir takes over `own`, and closedir below closes it; only when fdopendir fails
  // must it be closed here.
  DIR* stream = fdopendir(own);
  if (stream == nullptr) {
    close(own);
    return std::nullopt;
  }
  HostNames names;
  // Cleared so that a null from readdir can be read correctly: the end of the listing leaves errno
  // at 0, while a read error sets it.
  errno = 0;
  while (const dirent* entry = readdir(stream)) {
    if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
    names.Add(entry->d_name);
    // DT_UNKNOWN names are kept because some file systems report no type in the listing, so such a
    // name may or may not be a directory.
    if (subdirectories && (entry->d_type == DT_DIR || entry->d_type == DT_UNKNOWN)) {
      subdirectories->emplace_back(entry->d_name);
    }
  }
  // A real read error comes first; otherwise an injected List fault can still fail a listing that
  // was read without error.
  const int reason = errno != 0 ? errno : host_calls.InjectedFault(HostCall::List);
  closedir(stream);
  if (reason != 0) {
    NoteFailure(reason);
    return std::nullopt;
  }
  // The names are sorted into byte order, whatever order readdir returned them in.
  if (subdirectories) std::sort(subdirectories->begin(), subdirectories->end());
  return names;
}

Directory::Directory(UniqueFd descriptor, const EntryId& id, bool drive_root,
                     std::shared_ptr<HostCalls> host_calls)
    : descriptor_(std::move(descriptor)),
      id_(id),
      drive_root_(drive_root),
      host_calls_(std::move(host_calls)) {}

AliasMap* Directory::Names() {
  // A failed Reload leaves names_ null, so the next call tries to read again.
  if (!names_) Reload();
  return names_.get();
}

bool Directory::Reload() {
  std::vector<std::string> subdirectories;
  std::optional<HostNames> listing =
      is_open() ? ListHostNames(*host_calls_, descriptor(), &subdirectories) : std::nullopt;
  if (!listing) return false;
  // Both the list and the map change only after a successful listing, so a failed reload keeps the
  // last reading of each.
  subdirectories_ = std::move(subdirectories);
  if (names_) {
    // Refreshing keeps existing indices meaningful, which pins and callers holding indices rely
    // on.
    names_->Refresh(*listing);
  } else {
    names_ = std::make_unique<AliasMap>(std::move(*listing));
  }
  return true;
}

Error Directory::StatEntry(std::uint32_t index, struct stat& status) {
  const char* host = names_->host(index);
  // When an injected Stat fault is set, fstatat is not called; either failure is reported as
  // FileNotFound.
  if (host_calls_->InjectedFault(HostCall::Stat, host) != 0 ||
      fstatat(descriptor(), host, &status, AT_SYMLINK_NOFOLLOW) != 0) {
    return Error::FileNotFound;
  }
  return Error::None;
}

void Directory::Pin(const void* holder, std::uint32_t index, const EntryId& seen) {
  // A holder keeps at most one pin, so returning a new entry replaces its old pin.
  Unpin(holder);
  pins_.push_back({holder, index, seen});
}

void Directory::Unpin(const void* holder) {
  std::erase_if(pins_, [holder](const PinnedEntry& pin) { return pin.holder == holder; });
}

const Directory::PinnedEntry* Directory::PinAmong(const std::vector<std::uint32_t>& indices) const {
  // The latest pin first: the deepest search of a walk is the one acting.
  for (auto pin = pins_.rbegin(); pin != pins_.rend(); ++pin) {
    if (std::find(indices.begin(), indices.end(), pin->index) != indices.end()) return &*pin;
  }
  return nullptr;
}

std::vector<std::pair<std::uint32_t, struct stat>> Directory::Bearers(std::string_view dos_name) {
  std::vector<std::pair<std::uint32_t, struct stat>> live;
  for (const std::uint32_t index : names_->FindDos(dos_name)) {
    struct stat status {};
    // An entry whose status cannot be read is left out, so an entry removed since the last listing
    // does not count as a bearer.
    if (!Failed(StatEntry(index, status))) live.emplace_back(index, status);
  }
  return live;
}

Error Directory::Lookup(std::string_view dos_name, std::uint32_t& index, struct stat& status,
                        std::vector<std::string>* bearers) {
  // True when Names() is about to read the directory for the first time; that reading is then
  // fresh, and the reload below is skipped.
  const bool fresh = !names_;
  if (!Names()) return Error::FileNotFound;
  // A pin wins even when other entries share the name, so the ambiguity check below is not
  // reached.
  if (const PinnedEntry* pin = PinAmong(names_->FindDos(dos_name))) {
    index = pin->index;
    // If the pinned entry now has another identity, the lookup fails instead of falling back to
    // another bearer.
    if (Failed(StatEntry(index, status)) || IdOf(status) != pin->seen) return Error::FileNotFound;
    return Error::None;
  }
  // Read again: entries made, removed or replaced since the last reading count as they are now.
  if (!fresh) Reload();
  const auto live = Bearers(dos_name);
  if (live.empty()) return Error::FileNotFound;
  // For example, README.TXT and readme.txt both show as README.TXT; two live bearers give
  // AmbiguousName, with both host names in `bearers`.
  if (live.size() > 1) {
    if (bearers) {
      bearers->clear();
      for (const auto& bearer : live)
        bearers->emplace_back(names_->host(bearer.first));
    }
    return Error::AmbiguousName;
  }
  index = live.front().first;
  status = live.front().second;
  return Error::None;
}

Error Directory::OpenSubdirectory(std::uint32_t index, const EntryId& seen, bool same_file_system,
                                  UniqueFd& opened) {
  // The type comes from the identity seen at lookup, so a non-directory is refused before anything
  // is opened.
  if (!S_ISDIR(seen.type)) return FailedWith(Error::PathNotFound, ENOTDIR);
  const char* host = names_->host(index);
  opened.Reset(host_calls_->InjectedFault(HostCall::Open, host) != 0
                   ? -1
                   : openat(descriptor(), host, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  struct stat opened_status {};
  if (!opened.valid() || fstat(opened.get(), &opened_status) != 0) {
    return FailedWith(Error::PathNotFound, errno);
  }
  // The name may have been swapped between the look and the open.
  if (IdOf(opened_status) != seen) return FailedWith(Error::PathNotFound, ENOENT);
  // Tested only after the identity check, so the refusal applies to the directory actually opened.
  if (same_file_system && IsMountRoot(opened.get(), id_.device)) {
    return FailedWith(Error::AccessDenied, EXDEV);
  }
  return Error::None;
}

}  // namespace dos
