#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/directory.h"
#include "platform/dos/dos_error.h"
#include "platform/dos/entry_id.h"
#include "platform/dos/file.h"
#include "platform/dos/find_record.h"
#include "platform/dos/look_ahead.h"
#include "platform/dos/wildcard.h"

namespace dos {

// What a search returns: every entry DOS's rules give, from a fresh reading of the directory;
// or only the subdirectories among them, from the directory's last reading (less what this
// layer removed since), files being passed over by the type the listing showed, unlooked at.
enum class SearchFor { Entries, Subdirectories };

// One find-first / find-next search: a snapshot of the directory's names taken at the start,
// in byte order of the host names, walked on at each call. An entry is looked at (status and
// attributes) only when its 8.3 name matches the mask, and skipped when it has gone since.
class Search {
 public:
  // With `own_descriptor` the search keeps a descriptor of the directory for itself, which the
  // chain of current directories cannot close; without it the search uses the directory's, and
  // so goes on only while that is open (a walk's search in its current directory). A walk
  // keeps searching while it goes down and back up without holding more descriptors.
  // Error::AccessDenied when the directory cannot be read.
  static Error Start(std::shared_ptr<Directory> directory, bool own_descriptor,
                     std::string_view mask, std::uint8_t attributes, SearchFor wanted,
                     std::unique_ptr<Search>& search);

  ~Search();
  Search(const Search&) = delete;
  Search& operator=(const Search&) = delete;

  // Fills the record with the next entry that matches; Error::NoMoreFiles at the end,
  // Error::PathNotFound while its directory is closed (the walk went far below it).
  // Error::ReadFault for a matching entry whose status cannot be read: only the record's name
  // is set, and the search goes on at the next call.
  Error Next(FindRecord& record);

  // Deletes the file the last Next() returned, through this search's directory and its host
  // name, without looking its 8.3 name up. `recheck`: see FileSystem::DeleteFound. With
  // `content`, the file is opened for its fill first (see FileSystem::EraseFound).
  Error DeleteLast(bool recheck, File* content);

 private:
  Search(std::shared_ptr<Directory> directory, UniqueFd own, std::string_view mask,
         std::uint8_t attributes, std::optional<std::vector<std::string>> subdirectories);
  // Whether the entry may be one the search returns, before it is looked at.
  bool MayBeWanted(std::string_view host) const;
  int descriptor() const { return own_.valid() ? own_.get() : directory_->descriptor(); }
  bool Wanted(std::uint8_t entry_attributes) const;
  Error OpenForFill(const char* host, File& content) const;
  // "." or ".." of a subdirectory, both with the directory's own status.
  bool FillDots(std::string_view name, FindRecord& record) const;
  // Error::None when the entry at `at` filled the record, nullopt when it is passed over.
  std::optional<Error> FillEntry(std::size_t at, FindRecord& record);
  // The 8.3 name of the entry at `at` when the search looks at it (live, named, matching the
  // mask); empty when it does not.
  std::string NameWorthLooking(std::size_t at) const;
  // Queues the next entries worth looking at, when the look-ahead runs low.
  void QueueLooks();
  // The look at the entry at `at`: the look-ahead's, or taken now.
  std::optional<EntryLook> Look(std::size_t at, const char* host);

  std::shared_ptr<Directory> directory_;
  UniqueFd own_;
  NameTemplate mask_;
  std::uint8_t attributes_ = 0;
  // When only subdirectories are wanted: the sorted host names that may be directories.
  std::optional<std::vector<std::string>> subdirectories_;
  std::size_t dots_ = 0;  // 2 below a drive root, where "." and ".." come first
  std::vector<std::uint32_t> entries_;
  std::size_t position_ = 0;
  // Large listings are looked at ahead: up to where it has queued.
  std::unique_ptr<LookAhead> look_ahead_;
  std::size_t queued_ = 0;
  // The entry the last Next() returned, unless a dot, as it was seen; pinned in the directory
  // meanwhile, so that its name means that entry.
  std::optional<std::uint32_t> last_;
  EntryId last_id_;
  std::uint8_t last_attributes_ = 0;
};

}  // namespace dos
