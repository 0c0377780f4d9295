#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/alias_map.h"
#include "platform/dos/dos_error.h"
#include "platform/dos/entry_id.h"
#include "platform/dos/host_calls.h"
#include "platform/dos/host_names.h"
#include "platform/dos/unique_fd.h"

namespace dos {

// One host directory as this layer holds it: its identity, a descriptor (which the chain of
// current directories may close and reopen), and the 8.3 names of its entries, read at the
// first need. No identity of an entry is kept beyond the search that saw it: a name is looked
// up on the disk each time, so an entry replaced or a reused inode inherits nothing. Its host
// calls, and those of whatever is reached through it, go through `host_calls`.
class Directory {
 public:
  Directory(UniqueFd descriptor, const EntryId& id, bool drive_root,
            std::shared_ptr<HostCalls> host_calls);

  const EntryId& id() const { return id_; }
  const std::shared_ptr<HostCalls>& host_calls() const { return host_calls_; }
  bool is_drive_root() const { return drive_root_; }
  bool is_open() const { return descriptor_.valid(); }
  int descriptor() const { return descriptor_.get(); }
  void Close() { descriptor_.Reset(); }
  void Reopen(UniqueFd descriptor) { descriptor_ = std::move(descriptor); }

  // The names of the entries; read from the host at the first call. Null when the directory
  // cannot be read.
  AliasMap* Names();
  // Reads the host entries (again) into the map; false when the directory cannot be read.
  bool Reload();
  // The host names that may be directories as the last reading showed them, sorted (see
  // ListHostNames).
  const std::vector<std::string>& Subdirectories() const { return subdirectories_; }

  // The one entry `dos_name` names, with its status read now. When a search of this directory
  // has just returned an entry of that name, it is that entry, and only while it is still the
  // one the search saw. Otherwise the directory is read again (unless it was just read) and the
  // entries bearing the name are looked at. Error::FileNotFound when no entry bears the
  // name; Error::AmbiguousName when several do, their host names then in `bearers`.
  Error Lookup(std::string_view dos_name, std::uint32_t& index, struct stat& status,
               std::vector<std::string>* bearers = nullptr);
  // Reads an entry's status without following a link.
  Error StatEntry(std::uint32_t index, struct stat& status);

  // `holder` (a search) has just returned the entry `index`, seen as `seen`: until it lets go
  // or returns another, a lookup of a name that entry bears means that entry.
  void Pin(const void* holder, std::uint32_t index, const EntryId& seen);
  void Unpin(const void* holder);

  // Opens the subdirectory `index`, which must still be `seen`, without following a link.
  // With `same_file_system`, a mount point is refused (Error::AccessDenied).
  Error OpenSubdirectory(std::uint32_t index, const EntryId& seen, bool same_file_system,
                         UniqueFd& opened);

 private:
  struct PinnedEntry {
    const void* holder = nullptr;
    std::uint32_t index = 0;
    EntryId seen;
  };
  // The entries bearing `dos_name` that are there, with their status.
  std::vector<std::pair<std::uint32_t, struct stat>> Bearers(std::string_view dos_name);
  const PinnedEntry* PinAmong(const std::vector<std::uint32_t>& indices) const;

  UniqueFd descriptor_;
  EntryId id_;
  bool drive_root_ = false;
  std::shared_ptr<HostCalls> host_calls_;
  std::unique_ptr<AliasMap> names_;
  std::vector<std::string> subdirectories_;
  std::vector<PinnedEntry> pins_;
};

// The names of a directory's entries, "." and ".." left out; nullopt when it cannot be read.
// With `subdirectories`, also the names of the entries that may be directories, sorted: those
// the listing shows as directories, or as of no known type.
std::optional<HostNames> ListHostNames(HostCalls& host_calls, int directory,
                                       std::vector<std::string>* subdirectories = nullptr);

}  // namespace dos
