#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/entry_id.h"

namespace dos {

// The two-way map between the host names of one directory and the 8.3 names DOS shows for
// them. A host name keeps its 8.3 name for as long as the map lives, even after it was deleted
// and the map refreshed, so that a name a search returned keeps naming the same entry.
class AliasMap {
 public:
  struct Entry {
    std::string host;
    std::string dos;
    std::optional<EntryId> id;  // as last seen by a search or a lookup
    bool removed = false;
  };

  // A fresh map: host names legal as 8.3 names and unique once upper-cased are shown as such;
  // the others get "NAME~N.EXT" aliases numbered in byte order of the host names.
  explicit AliasMap(std::vector<std::string> host_names);

  // Brings the map in line with a new listing: names gone are marked removed, names back are
  // live again with their old 8.3 name, new names get the next free names.
  void Refresh(std::vector<std::string> host_names);

  // Index of the live entry shown as `dos_name` (case-insensitive), or nullopt.
  std::optional<std::uint32_t> FindDos(std::string_view dos_name) const;
  std::optional<std::uint32_t> FindHost(std::string_view host_name) const;
  // Whether `dos_name` is the alias of an entry, live or gone: a new host entry of that name
  // would be shown under another one.
  bool IsReservedAlias(std::string_view dos_name) const;

  // Indices of the live entries in byte order of their host names.
  std::vector<std::uint32_t> LiveInHostOrder() const;

  Entry& at(std::uint32_t index) { return entries_[index]; }
  const Entry& at(std::uint32_t index) const { return entries_[index]; }
  void Remove(std::uint32_t index) { entries_[index].removed = true; }

 private:
  // Gives 8.3 names to the entries from `first` on, avoiding every name already given.
  void NameNewEntries(std::size_t first);
  // Index of the entry, live or gone, shown as `dos_name`.
  std::optional<std::uint32_t> FindDosAny(std::string_view dos_name) const;
  void Reindex();

  std::vector<Entry> entries_;
  std::vector<std::uint32_t> by_host_;  // indices sorted by host name
  std::vector<std::uint32_t> by_dos_;   // indices sorted by 8.3 name
};

}  // namespace dos
