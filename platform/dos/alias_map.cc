#include "platform/dos/alias_map.h"

#include <algorithm>
#include <cstring>

namespace dos {

AliasMap::AliasMap(HostNames host_names) : names_(std::move(host_names)) {
  entries_.reserve(names_.size());
  names_.ForEach([this](HostNames::Offset host) { entries_.emplace_back(host); });
  std::sort(entries_.begin(), entries_.end(), [this](const Entry& a, const Entry& b) {
    return std::strcmp(names_.At(a.host), names_.At(b.host)) < 0;
  });
  sorted_ = entries_.size();
}

void AliasMap::Refresh(const HostNames& host_names) {
  const auto before = [](const char* a, const char* b) { return std::strcmp(a, b) < 0; };
  std::vector<const char*> listing;
  listing.reserve(host_names.size());
  host_names.ForEach([&](HostNames::Offset host) { listing.push_back(host_names.At(host)); });
  std::sort(listing.begin(), listing.end(), before);
  for (std::uint32_t i = 0; i < entries_.size(); ++i)
    entries_[i].removed = !std::binary_search(listing.begin(), listing.end(), host(i), before);
  std::erase_if(listing, [this](const char* host) { return FindHost(host).has_value(); });
  if (listing.empty()) return;
  entries_.reserve(entries_.size() + listing.size());
  const std::size_t known = added_.size();
  for (const char* host : listing) {
    added_.push_back(std::uint32_t(entries_.size()));
    entries_.emplace_back(names_.Add(host));
  }
  std::inplace_merge(added_.begin(), added_.begin() + std::ptrdiff_t(known), added_.end(),
                     [this](std::uint32_t a, std::uint32_t b) { return HostOf(a) < HostOf(b); });
  by_dos_ready_ = false;
}

std::vector<std::uint32_t> AliasMap::FindDos(std::string_view dos_name) const {
  ShortName wanted;
  if (!UpperShortName(dos_name, wanted)) return {};  // no entry has such a name
  if (!by_dos_ready_) {
    by_dos_.clear();
    by_dos_.reserve(entries_.size());
    for (std::uint32_t i = 0; i < entries_.size(); ++i)
      by_dos_.emplace_back(DosName(i), i);
    std::sort(by_dos_.begin(), by_dos_.end());
    by_dos_ready_ = true;
  }
  std::vector<std::uint32_t> found;
  for (auto it = std::lower_bound(by_dos_.begin(), by_dos_.end(), std::pair(wanted, 0u));
       it != by_dos_.end() && it->first == wanted; ++it) {
    if (!entries_[it->second].removed) found.push_back(it->second);
  }
  std::sort(found.begin(), found.end(),
            [this](std::uint32_t a, std::uint32_t b) { return HostOf(a) < HostOf(b); });
  return found;
}

std::optional<std::uint32_t> AliasMap::FindHost(std::string_view host_name) const {
  const auto sorted_end = entries_.begin() + std::ptrdiff_t(sorted_);
  const auto it = std::lower_bound(entries_.begin(), sorted_end, host_name,
                                   [this](const Entry& entry, std::string_view name) {
                                     return std::string_view(names_.At(entry.host)) < name;
                                   });
  if (it != sorted_end && names_.At(it->host) == host_name) {
    return std::uint32_t(it - entries_.begin());
  }
  const auto added = std::lower_bound(
      added_.begin(), added_.end(), host_name,
      [this](std::uint32_t index, std::string_view name) { return HostOf(index) < name; });
  if (added != added_.end() && HostOf(*added) == host_name) return *added;
  return std::nullopt;
}

std::vector<std::uint32_t> AliasMap::FindHostIgnoringCase(std::string_view name) const {
  const std::string wanted = UpperAscii(name);
  std::vector<std::uint32_t> found;
  for (const std::uint32_t index : LiveInHostOrder()) {
    const std::string_view host = HostOf(index);
    if (host.size() == wanted.size() && UpperAscii(host) == wanted) found.push_back(index);
  }
  return found;
}

std::vector<std::uint32_t> AliasMap::LiveInHostOrder() const {
  std::vector<std::uint32_t> live;
  live.reserve(entries_.size());
  const auto take = [&](std::uint32_t index) {
    if (!entries_[index].removed) live.push_back(index);
  };
  // The sorted entries and the ones added later, merged.
  std::size_t added = 0;
  for (std::uint32_t i = 0; i < sorted_; ++i) {
    for (; added < added_.size() && HostOf(added_[added]) < HostOf(i); ++added)
      take(added_[added]);
    take(i);
  }
  for (; added < added_.size(); ++added)
    take(added_[added]);
  return live;
}

}  // namespace dos
