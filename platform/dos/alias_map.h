#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/dos/host_names.h"
#include "platform/dos/short_name.h"

namespace dos {

// The two-way map between the host names of one directory and the 8.3 names DOS shows for
// them. A name is a function of its own host name and of nothing else:
// - a host name that is already an upper-case 8.3 name is shown as itself;
// - another legal 8.3 name is shown upper-cased (readme.txt as README.TXT);
// - any other name gets its hash alias (short_name.h), report_2021.txt as RE~XXXXX.TXT.
// So two entries may bear one name (README.TXT beside readme.txt, or a rare hash collision):
// a mask takes them all, and a caller that wants one entry by an exact name finds several.
// An entry keeps its index for the map's life and costs 8 bytes and its host name's
// characters, and 16 bytes more once names are looked up, so that a directory of a million
// entries stays small.
class AliasMap {
 public:
  explicit AliasMap(HostNames host_names);

  // Brings the map in line with a new listing: names gone are marked removed, names back are
  // live again, new names are added.
  void Refresh(const HostNames& host_names);

  // The live entries shown as `dos_name` (case-insensitive), in byte order of their host names.
  std::vector<std::uint32_t> FindDos(std::string_view dos_name) const;
  std::optional<std::uint32_t> FindHost(std::string_view host_name) const;
  // The live entries whose host name is `name` but for the case of ASCII letters.
  std::vector<std::uint32_t> FindHostIgnoringCase(std::string_view name) const;

  // Indices of the live entries, in byte order of their host names.
  std::vector<std::uint32_t> LiveInHostOrder() const;

  // The entry's host name, NUL-terminated.
  const char* host(std::uint32_t index) const { return names_.At(entries_[index].host); }
  // Its 8.3 name.
  std::string dos(std::uint32_t index) const { return std::string(DosName(index).view()); }
  // Whether it has gone from the directory.
  bool removed(std::uint32_t index) const { return entries_[index].removed; }
  // The entry has gone.
  void Remove(std::uint32_t index) { entries_[index].removed = true; }

 private:
  struct Entry {
    explicit Entry(HostNames::Offset host_name) : host(host_name) {}

    HostNames::Offset host;
    bool removed = false;
  };
  static_assert(sizeof(Entry) == 8);

  ShortName DosName(std::uint32_t index) const { return ShortNameOf(HostOf(index)); }
  std::string_view HostOf(std::uint32_t index) const { return host(index); }

  HostNames names_;
  std::vector<Entry> entries_;
  std::size_t sorted_ = 0;            // the first entries, in byte order of their host names
  std::vector<std::uint32_t> added_;  // the others, sorted by host name
  // Every entry by 8.3 name, made at the first look after entries were added.
  mutable std::vector<std::pair<ShortName, std::uint32_t>> by_dos_;
  mutable bool by_dos_ready_ = false;
};

}  // namespace dos
