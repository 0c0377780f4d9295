#include "platform/dos/search.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/dos/attributes.h"
#include "platform/dos/entry_attributes.h"
#include "platform/dos/host_faults.h"
#include "platform/dos/packed_time.h"

namespace dos {

Error Search::Start(std::shared_ptr<Directory> directory, bool own_descriptor,
                    std::string_view mask, std::uint8_t attributes, SearchFor wanted,
                    std::unique_ptr<Search>& search) {
  // The subdirectories come from the directory's last reading, less what this layer removed
  // since: each directory is read once for a walk's two searches of it.
  std::optional<std::vector<std::string>> subdirectories;
  if (wanted == SearchFor::Subdirectories) {
    if (!directory->Names()) return Error::AccessDenied;
    subdirectories = directory->Subdirectories();
  } else if (!directory->Reload()) {
    return Error::AccessDenied;
  }
  UniqueFd own;
  if (own_descriptor) {
    own.Reset(openat(directory->descriptor(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!own.valid()) return Error::AccessDenied;
  }
  search.reset(new Search(std::move(directory), std::move(own), mask, attributes,
                          std::move(subdirectories)));
  return Error::None;
}

Search::Search(std::shared_ptr<Directory> directory, UniqueFd own, std::string_view mask,
               std::uint8_t attributes, std::optional<std::vector<std::string>> subdirectories)
    : directory_(std::move(directory)),
      own_(std::move(own)),
      mask_(MaskTemplate(mask)),
      attributes_(attributes),
      subdirectories_(std::move(subdirectories)),
      dots_(directory_->is_drive_root() ? 0 : 2),
      entries_(directory_->Names()->LiveInHostOrder()) {}

Error Search::Next(FindRecord& record) {
  // Its directory closed (the walk went far below it): not an end of the listing.
  if (descriptor() < 0) return Error::PathNotFound;
  last_.reset();
  while (position_ < dots_ + entries_.size()) {
    const std::size_t at = position_++;
    const bool found = at < dots_ ? FillDots(at == 0 ? "." : "..", record)
                                  : FillEntry(entries_[at - dots_], record);
    if (found) return Error::None;
  }
  return Error::NoMoreFiles;
}

bool Search::Wanted(std::uint8_t entry_attributes) const {
  constexpr std::uint8_t kOnlyWhenAsked = attr::Hidden | attr::System | attr::Directory;
  return (entry_attributes & kOnlyWhenAsked & ~attributes_) == 0 &&
         !(entry_attributes & attr::VolumeLabel);
}

bool Search::MayBeWanted(std::string_view host) const {
  return !subdirectories_ ||
         std::binary_search(subdirectories_->begin(), subdirectories_->end(), host);
}

bool Search::FillDots(std::string_view name, FindRecord& record) const {
  struct stat status {};
  if (!MatchesMask(mask_, EntryTemplate(name)) || !Wanted(attr::Directory) ||
      fstat(descriptor(), &status) != 0) {
    return false;
  }
  record.attrib = attr::Directory;
  record.stamp = PackHostTime(status.st_mtime);
  record.size = 0;
  record.name = name;
  return true;
}

bool Search::FillEntry(std::uint32_t index, FindRecord& record) {
  AliasMap& names = *directory_->Names();
  const char* host = names.host(index);
  std::string dos = names.dos(index);
  struct stat status {};
  if (names.removed(index) || dos.empty() || !MatchesMask(mask_, EntryTemplate(dos)) ||
      !MayBeWanted(host) || InjectedFault(HostCall::Stat, host) != 0 ||
      fstatat(descriptor(), host, &status, AT_SYMLINK_NOFOLLOW) != 0) {
    return false;
  }
  // What a later delete, open or descent by this name must find again.
  names.set_id(index, IdOf(status));
  const std::uint8_t attributes = ReadAttributes(descriptor(), host, status);
  if (!Wanted(attributes) || (subdirectories_ && !S_ISDIR(status.st_mode))) return false;
  record.attrib = attributes;
  record.stamp = PackHostTime(status.st_mtime);
  record.size = S_ISDIR(status.st_mode) ? 0 : std::uint64_t(status.st_size);
  record.name = std::move(dos);
  last_ = index;
  last_attributes_ = attributes;
  return true;
}

Error Search::DeleteLast(bool recheck) {
  if (!last_ || descriptor() < 0) return Error::FileNotFound;
  AliasMap& names = *directory_->Names();
  const char* host = names.host(*last_);
  if (names.removed(*last_)) return Error::FileNotFound;
  bool directory = last_attributes_ & attr::Directory;
  bool read_only = last_attributes_ & attr::ReadOnly;
  if (recheck) {
    struct stat status {};
    if (fstatat(descriptor(), host, &status, AT_SYMLINK_NOFOLLOW) != 0 || !names.id(*last_) ||
        IdOf(status) != *names.id(*last_)) {
      return Error::FileNotFound;
    }
    directory = S_ISDIR(status.st_mode);
    read_only = IsReadOnly(status.st_mode);
  }
  if (directory || read_only) return Error::AccessDenied;
  if (InjectedFault(HostCall::Unlink, host) != 0 || unlinkat(descriptor(), host, 0) != 0) {
    return errno == ENOENT ? Error::FileNotFound : Error::AccessDenied;
  }
  names.Remove(*last_);
  return Error::None;
}

}  // namespace dos
