#include "platform/dos/search.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/dos/attributes.h"
#include "platform/dos/entry_attributes.h"
#include "platform/dos/failure_reason.h"
#include "platform/dos/mount_point.h"
#include "platform/dos/packed_time.h"

namespace dos {
namespace {

// How many entries a listing holds before it is worth looking ahead at them.
constexpr std::size_t kLookAheadFrom = 64;

}  // namespace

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
      entries_(directory_->Names()->LiveInHostOrder()) {
  // A thread looks ahead at large listings.
  if (!subdirectories_ && entries_.size() >= kLookAheadFrom && LookAhead::Enabled()) {
    look_ahead_ = LookAhead::Start(directory_->host_calls());
  }
}

Search::~Search() {
  directory_->Unpin(this);
}

Error Search::Next(FindRecord& record) {
  // Its directory closed (the walk went far below it): not an end of the listing.
  if (descriptor() < 0) return Error::PathNotFound;
  last_.reset();
  directory_->Unpin(this);
  while (position_ < dots_ + entries_.size()) {
    const std::size_t at = position_++;
    if (at < dots_) {
      if (FillDots(at == 0 ? "." : "..", record)) return Error::None;
      continue;
    }
    if (const std::optional<Error> found = FillEntry(at - dots_, record)) return *found;
  }
  return Error::NoMoreFiles;
}

bool Search::Wanted(std::uint8_t entry_attributes) const {
  constexpr std::uint8_t kOnlyWhenAsked = attr::kHidden | attr::kSystem | attr::kDirectory;
  return (entry_attributes & kOnlyWhenAsked & ~attributes_) == 0 &&
         !(entry_attributes & attr::kVolumeLabel);
}

bool Search::MayBeWanted(std::string_view host) const {
  return !subdirectories_ ||
         std::binary_search(subdirectories_->begin(), subdirectories_->end(), host);
}

bool Search::FillDots(std::string_view name, FindRecord& record) const {
  struct stat status {};
  if (!MatchesMask(mask_, EntryTemplate(name)) || !Wanted(attr::kDirectory) ||
      fstat(descriptor(), &status) != 0) {
    return false;
  }
  record.attrib = attr::kDirectory;
  record.stamp = PackHostTime(status.st_mtime);
  record.size = 0;
  record.name = name;
  record.host_name = name;
  return true;
}

std::string Search::NameWorthLooking(std::size_t at) const {
  const AliasMap& names = *directory_->Names();
  const std::uint32_t index = entries_[at];
  if (names.removed(index) || !MayBeWanted(names.host(index))) return {};
  std::string dos = names.dos(index);
  return !dos.empty() && MatchesMask(mask_, EntryTemplate(dos)) ? dos : std::string();
}

void Search::QueueLooks() {
  if (!look_ahead_->Low() || queued_ == entries_.size()) return;
  for (; queued_ < entries_.size() && !look_ahead_->Full(); ++queued_) {
    if (!NameWorthLooking(queued_).empty())
      look_ahead_->Queue(queued_, directory_->Names()->host(entries_[queued_]));
  }
  look_ahead_->Serve(descriptor());
}

std::optional<EntryLook> Search::Look(std::size_t at, const char* host) {
  if (look_ahead_) {
    QueueLooks();
    // Entries queued but no longer worth looking at (gone since, say) are passed over.
    for (auto key = look_ahead_->NextKey(); key && *key < at; key = look_ahead_->NextKey())
      look_ahead_->Drop();
    if (look_ahead_->NextKey() == at) return look_ahead_->Take(descriptor());
  }
  return LookAt(*directory_->host_calls(), descriptor(), host);
}

std::optional<Error> Search::FillEntry(std::size_t at, FindRecord& record) {
  std::string dos = NameWorthLooking(at);
  if (dos.empty()) return std::nullopt;
  AliasMap& names = *directory_->Names();
  const std::uint32_t index = entries_[at];
  const std::optional<EntryLook> look = Look(at, names.host(index));
  if (!look || look->error == ENOENT) return std::nullopt;  // gone since the listing
  if (look->error != 0) {
    NoteFailure(look->error);
    record.attrib = 0;
    record.stamp = 0;
    record.size = 0;
    record.name = std::move(dos);
    record.host_name = names.host(index);
    return Error::ReadFault;
  }
  const struct stat& status = look->status;
  if (!Wanted(look->attributes) || (subdirectories_ && !S_ISDIR(status.st_mode))) {
    return std::nullopt;
  }
  record.attrib = look->attributes;
  record.stamp = PackHostTime(status.st_mtime);
  record.size = S_ISDIR(status.st_mode) ? 0 : std::uint64_t(status.st_size);
  record.name = std::move(dos);
  record.host_name = names.host(index);
  last_ = index;
  last_id_ = IdOf(status);
  last_attributes_ = look->attributes;
  // What a later delete, open or descent by this name must find again.
  directory_->Pin(this, index, last_id_);
  return Error::None;
}

// Opens the entry for its fill before its name goes. The descriptor must be the entry the
// search found, and no mount point. AccessDenied only for a mount point: a file that cannot
// be opened (not a regular one, say) is still erased, and then not filled.
Error Search::OpenForFill(const char* host, File& content) const {
  const int descriptor = directory_->host_calls()->InjectedFault(HostCall::Open, host) != 0
                             ? -1
                             : openat(this->descriptor(), host,
                                      O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) return Error::None;
  File opened(UniqueFd(descriptor), true, directory_->host_calls());
  struct stat status {};
  if (fstat(descriptor, &status) != 0 || IdOf(status) != last_id_ || !S_ISREG(status.st_mode)) {
    return Error::None;
  }
  if (IsMountRoot(descriptor)) return FailedWith(Error::AccessDenied, EBUSY);
  content = std::move(opened);
  return Error::None;
}

Error Search::DeleteLast(bool recheck, File* content) {
  if (!last_ || descriptor() < 0) return FailedWith(Error::FileNotFound, ENOENT);
  AliasMap& names = *directory_->Names();
  const char* host = names.host(*last_);
  if (names.removed(*last_)) return FailedWith(Error::FileNotFound, ENOENT);
  bool directory = last_attributes_ & attr::kDirectory;
  bool read_only = last_attributes_ & attr::kReadOnly;
  if (recheck) {
    struct stat status {};
    if (fstatat(descriptor(), host, &status, AT_SYMLINK_NOFOLLOW) != 0 ||
        IdOf(status) != last_id_) {
      return FailedWith(Error::FileNotFound, ENOENT);
    }
    directory = S_ISDIR(status.st_mode);
    read_only = IsReadOnly(status.st_mode);
  }
  if (directory || read_only) return FailedWith(Error::AccessDenied, directory ? EISDIR : EACCES);
  if (content) {
    if (const Error error = OpenForFill(host, *content); Failed(error)) return error;
  }
  if (directory_->host_calls()->InjectedFault(HostCall::Unlink, host) != 0 ||
      unlinkat(descriptor(), host, 0) != 0) {
    const int reason = errno;
    if (content) *content = File();  // nothing is written to a file that keeps its name
    return FailedWith(reason == ENOENT ? Error::FileNotFound : Error::AccessDenied, reason);
  }
  names.Remove(*last_);
  return Error::None;
}

}  // namespace dos
