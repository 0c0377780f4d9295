#include "platform/dos/alias_map.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "platform/dos/short_name.h"

namespace dos {

AliasMap::AliasMap(std::vector<std::string> host_names) {
  std::sort(host_names.begin(), host_names.end());
  entries_.reserve(host_names.size());
  for (std::string& host : host_names)
    entries_.push_back(Entry{std::move(host), {}, {}, false});
  NameNewEntries(0);
  Reindex();
}

void AliasMap::Refresh(std::vector<std::string> host_names) {
  std::sort(host_names.begin(), host_names.end());
  for (Entry& entry : entries_) {
    const bool gone =
        entry.dos.empty() || !std::binary_search(host_names.begin(), host_names.end(), entry.host);
    // A name that comes back may name another file now: what was seen of it no longer holds.
    if (entry.removed && !gone) entry.id.reset();
    entry.removed = gone;
  }
  const std::size_t first_new = entries_.size();
  for (std::string& host : host_names) {
    if (!FindHost(host)) entries_.push_back(Entry{std::move(host), {}, {}, false});
  }
  if (entries_.size() == first_new) return;
  NameNewEntries(first_new);
  Reindex();
}

void AliasMap::NameNewEntries(std::size_t first) {
  // Aliases stay reserved after their entry went, so that an old alias never names another
  // entry; a name that was the deleted entry's own may be taken by a new one.
  std::unordered_set<std::string> taken;
  std::unordered_map<std::string, std::size_t> released;
  for (std::size_t i = 0; i < first; ++i) {
    const Entry& entry = entries_[i];
    if (entry.removed && entry.dos == UpperAscii(entry.host)) {
      released[entry.dos] = i;
    } else {
      taken.insert(entry.dos);
    }
  }
  const auto give = [&](Entry& entry, std::string name) {
    if (const auto old = released.find(name); old != released.end()) {
      entries_[old->second].host.clear();  // gone for good: its name now belongs to another
      entries_[old->second].dos.clear();
    }
    taken.insert(name);
    entry.dos = std::move(name);
  };

  // A name shown as itself must be the only one of its directory to upper-case to it.
  std::unordered_map<std::string, int> uses;
  for (std::size_t i = first; i < entries_.size(); ++i)
    ++uses[UpperAscii(entries_[i].host)];
  for (std::size_t i = first; i < entries_.size(); ++i) {
    std::string upper = UpperAscii(entries_[i].host);
    if (IsShortName(upper) && uses[upper] == 1 && !taken.contains(upper)) {
      give(entries_[i], std::move(upper));
    }
  }

  // New entries come in byte order of their host names, so numbering follows that order.
  std::unordered_map<std::string, unsigned> next_number;
  for (std::size_t i = first; i < entries_.size(); ++i) {
    Entry& entry = entries_[i];
    if (!entry.dos.empty()) continue;
    const AliasStem stem = MakeAliasStem(entry.host);
    unsigned& number = next_number[stem.base.substr(0, 6) + "." + stem.extension];
    std::string alias;
    do {
      alias = FormatAlias(stem, ++number);
    } while (!alias.empty() && taken.contains(alias));
    if (alias.empty()) {
      entry.removed = true;  // no 8.3 name left for it: DOS cannot see it
      continue;
    }
    give(entry, std::move(alias));
  }
}

void AliasMap::Reindex() {
  by_host_.resize(entries_.size());
  for (std::uint32_t i = 0; i < by_host_.size(); ++i)
    by_host_[i] = i;
  by_dos_ = by_host_;
  std::sort(by_host_.begin(), by_host_.end(), [this](std::uint32_t a, std::uint32_t b) {
    return entries_[a].host < entries_[b].host;
  });
  std::sort(by_dos_.begin(), by_dos_.end(),
            [this](std::uint32_t a, std::uint32_t b) { return entries_[a].dos < entries_[b].dos; });
}

std::optional<std::uint32_t> AliasMap::FindDosAny(std::string_view dos_name) const {
  const std::string upper = UpperAscii(dos_name);
  const auto it = std::lower_bound(
      by_dos_.begin(), by_dos_.end(), upper,
      [this](std::uint32_t index, const std::string& name) { return entries_[index].dos < name; });
  if (it == by_dos_.end() || entries_[*it].dos != upper) return std::nullopt;
  return *it;
}

std::optional<std::uint32_t> AliasMap::FindDos(std::string_view dos_name) const {
  const std::optional<std::uint32_t> index = FindDosAny(dos_name);
  if (!index || entries_[*index].removed) return std::nullopt;
  return index;
}

bool AliasMap::IsReservedAlias(std::string_view dos_name) const {
  const std::optional<std::uint32_t> index = FindDosAny(dos_name);
  return index && entries_[*index].dos != UpperAscii(entries_[*index].host);
}

std::optional<std::uint32_t> AliasMap::FindHost(std::string_view host_name) const {
  const auto it = std::lower_bound(
      by_host_.begin(), by_host_.end(), host_name,
      [this](std::uint32_t index, std::string_view name) { return entries_[index].host < name; });
  if (it == by_host_.end() || entries_[*it].host != host_name) return std::nullopt;
  return *it;
}

std::vector<std::uint32_t> AliasMap::LiveInHostOrder() const {
  std::vector<std::uint32_t> live;
  live.reserve(by_host_.size());
  for (std::uint32_t index : by_host_) {
    if (!entries_[index].removed) live.push_back(index);
  }
  return live;
}

}  // namespace dos
