#include "platform/dos/directory.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/dos/failure_reason.h"
#include "platform/dos/host_faults.h"
#include "platform/dos/mount_point.h"

namespace dos {

std::optional<HostNames> ListHostNames(int directory, std::vector<std::string>* subdirectories) {
  // A descriptor of its own, so that reading does not move the shared one's position.
  const int own = openat(directory, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (own < 0) return std::nullopt;
  DIR* stream = fdopendir(own);
  if (stream == nullptr) {
    close(own);
    return std::nullopt;
  }
  HostNames names;
  errno = 0;
  while (const dirent* entry = readdir(stream)) {
    if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
    names.Add(entry->d_name);
    if (subdirectories && (entry->d_type == DT_DIR || entry->d_type == DT_UNKNOWN)) {
      subdirectories->emplace_back(entry->d_name);
    }
  }
  const int reason = errno != 0 ? errno : InjectedFault(HostCall::List);
  closedir(stream);
  if (reason != 0) {
    NoteFailure(reason);
    return std::nullopt;
  }
  if (subdirectories) std::sort(subdirectories->begin(), subdirectories->end());
  return names;
}

Directory::Directory(UniqueFd descriptor, const EntryId& id, bool drive_root,
                     std::shared_ptr<RetiredNames> retired)
    : descriptor_(std::move(descriptor)),
      id_(id),
      drive_root_(drive_root),
      retired_(retired ? std::move(retired) : std::make_shared<RetiredNames>()) {}

AliasMap* Directory::Names() {
  if (!names_) Reload();
  return names_.get();
}

bool Directory::Reload() {
  std::vector<std::string> subdirectories;
  std::optional<HostNames> listing =
      is_open() ? ListHostNames(descriptor(), &subdirectories) : std::nullopt;
  if (!listing) return false;
  subdirectories_ = std::move(subdirectories);
  if (names_) {
    names_->Refresh(*listing);
  } else {
    names_ = std::make_unique<AliasMap>(std::move(*listing), retired_);
  }
  return true;
}

void Directory::Created(const std::string& host, const EntryId& id) {
  if (!Reload()) return;
  if (const std::optional<std::uint32_t> index = names_->FindHost(host)) names_->set_id(*index, id);
}

std::optional<std::uint32_t> Directory::Lookup(std::string_view dos_name) {
  const bool fresh = !names_;
  AliasMap* names = Names();
  if (!names) return std::nullopt;
  if (std::optional<std::uint32_t> index = names->FindDos(dos_name)) return index;
  if (fresh || !Reload()) return std::nullopt;
  return names_->FindDos(dos_name);
}

Error Directory::CheckEntry(std::uint32_t index, struct stat& status) {
  const char* host = names_->host(index);
  if (InjectedFault(HostCall::Stat, host) != 0 ||
      fstatat(descriptor(), host, &status, AT_SYMLINK_NOFOLLOW) != 0) {
    return Error::FileNotFound;
  }
  if (!names_->id(index)) names_->set_id(index, IdOf(status));
  return *names_->id(index) == IdOf(status) ? Error::None : Error::FileNotFound;
}

Error Directory::OpenSubdirectory(std::uint32_t index, bool same_file_system,
                                  DirectoryRegistry& registry,
                                  std::shared_ptr<Directory>& subdirectory) {
  struct stat status {};
  if (Failed(CheckEntry(index, status))) return FailedWith(Error::PathNotFound, ENOENT);
  if (!S_ISDIR(status.st_mode)) return FailedWith(Error::PathNotFound, ENOTDIR);
  const char* host = names_->host(index);
  UniqueFd opened(
      InjectedFault(HostCall::Open, host) != 0
          ? -1
          : openat(descriptor(), host, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  struct stat opened_status {};
  if (!opened.valid() || fstat(opened.get(), &opened_status) != 0) {
    return FailedWith(Error::PathNotFound, errno);
  }
  // The name may have been swapped between the check and the open.
  if (IdOf(opened_status) != IdOf(status)) return FailedWith(Error::PathNotFound, ENOENT);
  if (same_file_system && IsMountRoot(opened.get(), id_.device)) {
    return FailedWith(Error::AccessDenied, EXDEV);
  }
  subdirectory = registry.Share(std::move(opened), IdOf(status));
  return Error::None;
}

std::shared_ptr<Directory> DirectoryRegistry::Share(UniqueFd descriptor, const EntryId& id) {
  if (live_.size() >= sweep_at_) {
    std::erase_if(live_, [](const auto& item) {
      return item.second.directory.expired() && item.second.retired->empty();
    });
    sweep_at_ = 2 * live_.size() + 64;
  }
  Slot& slot = live_[id];
  if (std::shared_ptr<Directory> directory = slot.directory.lock()) {
    if (!directory->is_open()) directory->Reopen(std::move(descriptor));
    return directory;
  }
  if (!slot.retired) slot.retired = std::make_shared<RetiredNames>();
  auto directory = std::make_shared<Directory>(std::move(descriptor), id, false, slot.retired);
  slot.directory = directory;
  return directory;
}

}  // namespace dos
