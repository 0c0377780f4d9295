#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/entry_id.h"

namespace dos {

// The 8.3 names of one directory that named an entry at some point of this run and must never
// name another: the name of an entry that went, and a name an entry lost to a newcomer. Kept
// for as long as the file system is open, whatever holds the directory meanwhile.
class RetiredNames {
 public:
  void Retire(std::string_view dos_name, std::string_view host_name);
  // Whether `dos_name` once named an entry other than `host_name`.
  bool RefusesFor(std::string_view dos_name, std::string_view host_name) const;
  bool empty() const { return owners_.empty(); }

 private:
  struct Owner {
    std::uint64_t dos;   // hash of the 8.3 name
    std::uint64_t host;  // hash of the host name it first named
  };
  // Sorted by 8.3 name, one owner per name, but for the names retired since the last look,
  // which are appended and sorted in at the next: a walk retires every name it deletes, and
  // looks only when it reads the directory again.
  const Owner* Find(std::uint64_t dos) const;

  mutable std::vector<Owner> owners_;
  mutable std::size_t sorted_ = 0;
};

// The two-way map between the host names of one directory and the 8.3 names DOS shows for
// them. A name is a function of its own host name, never of which other names exist:
// - a host name that is already an upper-case 8.3 name is shown as itself;
// - another legal 8.3 name is shown upper-cased (readme.txt as README.TXT);
// - any other name gets a hash alias (short_name.h), report_2021.txt as RE~XXXXX.TXT.
// When that name is contested (another host name of the directory would be shown alike, or
// it once named another entry in this run), the entry takes its next alias, with another salt;
// the rule (below) gives no name to any entry whose candidates are all contested.
class AliasMap {
 public:
  struct Entry {
    std::string host;
    std::string dos;            // empty when the entry has no 8.3 name
    std::optional<EntryId> id;  // as last seen by a search or a lookup
    bool removed = false;       // gone from the directory
  };

  // A map of the listing; `retired` is the directory's record for this run (a new one when
  // null).
  explicit AliasMap(std::vector<std::string> host_names,
                    std::shared_ptr<RetiredNames> retired = nullptr);

  // Brings the map in line with a new listing: names gone are marked removed, names back are
  // live again, new names are added, and the 8.3 names are given again.
  void Refresh(std::vector<std::string> host_names);

  // Index of the live entry shown as `dos_name` (case-insensitive), or nullopt.
  std::optional<std::uint32_t> FindDos(std::string_view dos_name) const;
  std::optional<std::uint32_t> FindHost(std::string_view host_name) const;
  // Whether `dos_name` names another host entry than one of that very name, or did in this run:
  // a new host entry of that name would not be the one it named.
  bool IsReservedAlias(std::string_view dos_name) const;

  // Indices of the live entries that have an 8.3 name, in byte order of their host names.
  std::vector<std::uint32_t> LiveInHostOrder() const;

  Entry& at(std::uint32_t index) { return entries_[index]; }
  const Entry& at(std::uint32_t index) const { return entries_[index]; }
  // The entry has gone: its name is retired with it.
  void Remove(std::uint32_t index);

 private:
  void NameEntries();
  void Reindex();

  std::vector<Entry> entries_;
  std::vector<std::uint32_t> by_host_;  // indices sorted by host name
  std::vector<std::uint32_t> by_dos_;   // indices of named live entries sorted by 8.3 name
  std::shared_ptr<RetiredNames> retired_;
};

}  // namespace dos
