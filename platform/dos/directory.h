#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/alias_map.h"
#include "platform/dos/dos_error.h"
#include "platform/dos/entry_id.h"
#include "platform/dos/host_names.h"
#include "platform/dos/unique_fd.h"

namespace dos {

class DirectoryRegistry;

// One host directory as this layer holds it: its identity, a descriptor (which the chain of
// current directories may close and reopen), and the 8.3 names of its entries, read at the
// first need.
class Directory {
 public:
  // `retired` is the record of the 8.3 names this directory gave out in this run, which the
  // registry keeps beyond the object's life; a new one when null.
  Directory(UniqueFd descriptor, const EntryId& id, bool drive_root,
            std::shared_ptr<RetiredNames> retired = nullptr);

  const EntryId& id() const { return id_; }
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
  // Takes in the entry `host` this layer has just made: the names are read again and its
  // identity recorded, in place of whatever an earlier entry of that name was seen as.
  void Created(const std::string& host, const EntryId& id);
  // The live entry shown as `dos_name`; on a miss the map is refreshed once.
  std::optional<std::uint32_t> Lookup(std::string_view dos_name);

  // Reads an entry's status without following a link and checks that it is still the entry
  // last seen under that name (recording it when it was never seen). Error::FileNotFound when
  // it is gone or another one.
  Error CheckEntry(std::uint32_t index, struct stat& status);
  // Opens the subdirectory `index` without following a link, as the object `registry` holds
  // for it. With `same_file_system`, a mount point is refused (Error::AccessDenied).
  Error OpenSubdirectory(std::uint32_t index, bool same_file_system, DirectoryRegistry& registry,
                         std::shared_ptr<Directory>& subdirectory);

 private:
  UniqueFd descriptor_;
  EntryId id_;
  bool drive_root_ = false;
  std::unique_ptr<AliasMap> names_;
  std::shared_ptr<RetiredNames> retired_;
  std::vector<std::string> subdirectories_;
};

// The directories of one drive that something still holds (the chain, a search, an operation
// under way), one object each: a name a search returned resolves through the same map of
// names, whatever way the directory is reached again. The names a directory retired outlive
// its object, so that a later object of the same directory refuses them too.
class DirectoryRegistry {
 public:
  // The live object for the directory `id`, given a fresh descriptor of it (kept when that
  // object's own was closed); a new object when none is live.
  std::shared_ptr<Directory> Share(UniqueFd descriptor, const EntryId& id);

 private:
  struct Slot {
    std::weak_ptr<Directory> directory;
    std::shared_ptr<RetiredNames> retired;
  };
  std::map<EntryId, Slot> live_;
  std::size_t sweep_at_ = 64;  // size at which the entries of gone objects are dropped
};

// The names of a directory's entries, "." and ".." left out; nullopt when it cannot be read.
// With `subdirectories`, also the names of the entries that may be directories, sorted: those
// the listing shows as directories, or as of no known type.
std::optional<HostNames> ListHostNames(int directory,
                                       std::vector<std::string>* subdirectories = nullptr);

}  // namespace dos
