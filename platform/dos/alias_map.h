#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/entry_id.h"
#include "platform/dos/host_names.h"
#include "platform/dos/short_name.h"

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
// Entries keep their index for the map's life; one costs 16 bytes and its host name's
// characters (an 8.3 name is kept as the attempt that gave it), so that a directory of a
// million entries stays small.
class AliasMap {
 public:
  // A map of the listing; `retired` is the directory's record for this run (a new one when
  // null).
  explicit AliasMap(HostNames host_names, std::shared_ptr<RetiredNames> retired = nullptr);

  // Brings the map in line with a new listing: names gone are marked removed, names back are
  // live again, new names are added, and the 8.3 names are given again.
  void Refresh(const HostNames& host_names);

  // Index of the live entry shown as `dos_name` (case-insensitive), or nullopt.
  std::optional<std::uint32_t> FindDos(std::string_view dos_name) const;
  std::optional<std::uint32_t> FindHost(std::string_view host_name) const;
  // Whether `dos_name` names another host entry than one of that very name, or did in this run:
  // a new host entry of that name would not be the one it named.
  bool IsReservedAlias(std::string_view dos_name) const;

  // Indices of the live entries that have an 8.3 name, in byte order of their host names.
  std::vector<std::uint32_t> LiveInHostOrder() const;

  // The entry's host name, NUL-terminated.
  const char* host(std::uint32_t index) const { return names_.At(entries_[index].host); }
  // Its 8.3 name; empty when it has none.
  std::string dos(std::uint32_t index) const { return std::string(DosName(index).view()); }
  // Whether it has gone from the directory.
  bool removed(std::uint32_t index) const { return entries_[index].removed; }
  // Its identity as last seen by a search or a lookup.
  std::optional<EntryId> id(std::uint32_t index) const;
  void set_id(std::uint32_t index, const EntryId& id);
  // The entry has gone: its name is retired with it.
  void Remove(std::uint32_t index);

 private:
  struct Entry {
    explicit Entry(HostNames::Offset host_name) : host(host_name) {}

    HostNames::Offset host;
    std::uint32_t inode_low = 0;  // of the identity
    std::uint32_t inode_high = 0;
    std::uint32_t device : 20 = 0;  // of the identity, an index in devices_
    std::uint32_t type : 4 = 0;     // of the identity, the S_IFMT bits shifted down
    std::uint32_t alias : 4 = 0;    // the attempt that gave the 8.3 name, plus one; 0 for none
    std::uint32_t removed : 1 = 0;  // gone from the directory
    std::uint32_t has_id : 1 = 0;   // the identity was seen
    std::uint32_t legal : 1 = 0;    // the host name upper-cased is a legal 8.3 name
    std::uint32_t named : 1 = 0;    // given its name by the naming under way
  };
  static_assert(sizeof(Entry) == 16);

  void NameEntries();
  ShortName CandidateOf(std::uint32_t index, unsigned attempt) const;
  ShortName DosName(std::uint32_t index) const;
  // Whether the entry may take its candidate at `attempt`: no live host name is that name
  // itself (none is when `own_names` is false), and it never named another entry in this run.
  bool Free(std::uint32_t index, unsigned attempt, bool own_names) const;
  // Gives the entry its candidate at `attempt`; the name it had, if another, goes to `lost`.
  void Give(std::uint32_t index, unsigned attempt,
            std::vector<std::pair<ShortName, std::uint32_t>>& lost);
  std::string_view HostOf(std::uint32_t index) const { return host(index); }

  HostNames names_;
  std::vector<Entry> entries_;
  std::size_t sorted_ = 0;            // the first entries, in byte order of their host names
  std::vector<std::uint32_t> added_;  // the others, sorted by host name
  std::vector<dev_t> devices_;        // the devices the entries' identities lie on
  // The named live entries by 8.3 name, made at the first look after a naming.
  mutable std::vector<std::pair<ShortName, std::uint32_t>> by_dos_;
  mutable bool by_dos_ready_ = false;
  std::shared_ptr<RetiredNames> retired_;
};

}  // namespace dos
