#include "platform/dos/alias_map.h"

#include <algorithm>
#include <unordered_set>

#include "platform/dos/short_name.h"

namespace dos {
namespace {

// How many aliases an entry tries before it is left without a name.
constexpr unsigned kAttempts = 8;

// An 8.3 name a host name may be shown as, by attempt: its upper-cased self first when that
// is a legal 8.3 name, then hash aliases.
std::string Candidate(const std::string& host, bool legal, unsigned attempt) {
  if (legal) return attempt == 0 ? UpperAscii(host) : HashAlias(host, attempt - 1);
  return HashAlias(host, attempt);
}

}  // namespace

void RetiredNames::Retire(std::string_view dos_name, std::string_view host_name) {
  if (!dos_name.empty()) owners_.push_back({StableHash(dos_name), StableHash(host_name)});
}

const RetiredNames::Owner* RetiredNames::Find(std::uint64_t dos) const {
  const auto by_name = [](const Owner& a, const Owner& b) { return a.dos < b.dos; };
  if (sorted_ != owners_.size()) {
    // Stable, so that of two owners of one name the first to have it stays.
    std::stable_sort(owners_.begin() + sorted_, owners_.end(), by_name);
    std::inplace_merge(owners_.begin(), owners_.begin() + sorted_, owners_.end(), by_name);
    owners_.erase(std::unique(owners_.begin(), owners_.end(),
                              [](const Owner& a, const Owner& b) { return a.dos == b.dos; }),
                  owners_.end());
    sorted_ = owners_.size();
  }
  const auto it = std::lower_bound(owners_.begin(), owners_.end(), Owner{dos, 0}, by_name);
  return it != owners_.end() && it->dos == dos ? &*it : nullptr;
}

bool RetiredNames::RefusesFor(std::string_view dos_name, std::string_view host_name) const {
  if (owners_.empty()) return false;  // the usual case: no hashing
  const Owner* owner = Find(StableHash(dos_name));
  return owner && owner->host != StableHash(host_name);
}

AliasMap::AliasMap(std::vector<std::string> host_names, std::shared_ptr<RetiredNames> retired)
    : retired_(retired ? std::move(retired) : std::make_shared<RetiredNames>()) {
  std::sort(host_names.begin(), host_names.end());
  entries_.reserve(host_names.size());
  for (std::string& host : host_names)
    entries_.push_back(Entry{std::move(host), {}, {}, false});
  std::vector<std::string>().swap(host_names);  // its emptied strings go before the naming
  NameEntries();
}

void AliasMap::Refresh(std::vector<std::string> host_names) {
  std::sort(host_names.begin(), host_names.end());
  bool changed = false;
  for (std::uint32_t i = 0; i < entries_.size(); ++i) {
    Entry& entry = entries_[i];
    const bool gone = !std::binary_search(host_names.begin(), host_names.end(), entry.host);
    if (gone == entry.removed) continue;
    changed = true;
    if (gone) {
      Remove(i);
    } else {
      entry.removed = false;
      entry.id.reset();  // a name that comes back may name another file now
    }
  }
  const std::size_t known = entries_.size();
  for (std::string& host : host_names) {
    if (!FindHost(host)) entries_.push_back(Entry{std::move(host), {}, {}, false});
  }
  std::vector<std::string>().swap(host_names);
  if (changed || entries_.size() != known) NameEntries();
}

void AliasMap::Remove(std::uint32_t index) {
  Entry& entry = entries_[index];
  entry.removed = true;
  retired_->Retire(entry.dos, entry.host);
}

// Attempt by attempt, an entry takes its candidate when no other entry has the same one among
// its candidates of this attempt or an earlier one, no host name is that name itself, and it
// never named another entry in this run. So between two listings that both hold entries A and
// B, a name never moves from A to B: were it A's candidate at attempt i and B's at attempt k,
// then B's would have been contested unless k < i, and A's unless i < k.
void AliasMap::NameEntries() {
  std::unordered_set<std::string> own_names;  // host names that are their own 8.3 name
  std::vector<std::uint32_t> others;
  std::vector<bool> legal(entries_.size());
  std::vector<bool> named(entries_.size());
  // The names entries lose in this naming, retired once every entry has its new one.
  std::vector<std::pair<std::string, std::uint32_t>> lost;
  const auto give = [&](std::uint32_t i, std::string name) {
    Entry& entry = entries_[i];
    if (!entry.dos.empty() && entry.dos != name) lost.emplace_back(std::move(entry.dos), i);
    entry.dos = std::move(name);
    named[i] = true;
  };
  for (std::uint32_t i = 0; i < entries_.size(); ++i) {
    const Entry& entry = entries_[i];
    if (entry.removed) continue;
    std::string upper = UpperAscii(entry.host);
    legal[i] = IsShortName(upper);
    if (legal[i] && upper == entry.host) {
      own_names.insert(upper);
      if (!retired_->RefusesFor(upper, entry.host)) give(i, std::move(upper));
    } else {
      others.push_back(i);
    }
  }

  // Only the hashes of the candidates are kept; a candidate is made again when it may win.
  std::vector<std::uint32_t> unnamed = others;
  std::vector<std::uint64_t> seen;  // hashes of every candidate of the attempts so far
  std::vector<std::uint64_t> candidate(entries_.size());
  for (unsigned attempt = 0; attempt < kAttempts && !unnamed.empty(); ++attempt) {
    for (const std::uint32_t i : others) {
      candidate[i] = StableHash(Candidate(entries_[i].host, legal[i], attempt));
      seen.push_back(candidate[i]);
    }
    std::sort(seen.begin(), seen.end());
    std::erase_if(unnamed, [&](std::uint32_t i) {
      const auto [first, last] = std::equal_range(seen.begin(), seen.end(), candidate[i]);
      if (last - first != 1) return false;
      std::string name = Candidate(entries_[i].host, legal[i], attempt);
      if (own_names.contains(name) || retired_->RefusesFor(name, entries_[i].host)) return false;
      give(i, std::move(name));
      return true;
    });
  }

  for (std::uint32_t i = 0; i < entries_.size(); ++i) {
    if (!named[i] && !entries_[i].dos.empty()) lost.emplace_back(std::move(entries_[i].dos), i);
    if (!named[i]) entries_[i].dos.clear();
  }
  // A name the entry loses stays its own for the rest of the run.
  for (const auto& [name, i] : lost)
    retired_->Retire(name, entries_[i].host);
  Reindex();
}

void AliasMap::Reindex() {
  by_host_.resize(entries_.size());
  for (std::uint32_t i = 0; i < by_host_.size(); ++i)
    by_host_[i] = i;
  std::sort(by_host_.begin(), by_host_.end(), [this](std::uint32_t a, std::uint32_t b) {
    return entries_[a].host < entries_[b].host;
  });
  by_dos_.clear();
  for (std::uint32_t i = 0; i < entries_.size(); ++i) {
    if (!entries_[i].removed && !entries_[i].dos.empty()) by_dos_.push_back(i);
  }
  std::sort(by_dos_.begin(), by_dos_.end(),
            [this](std::uint32_t a, std::uint32_t b) { return entries_[a].dos < entries_[b].dos; });
}

std::optional<std::uint32_t> AliasMap::FindDos(std::string_view dos_name) const {
  const std::string upper = UpperAscii(dos_name);
  const auto it = std::lower_bound(
      by_dos_.begin(), by_dos_.end(), upper,
      [this](std::uint32_t index, const std::string& name) { return entries_[index].dos < name; });
  if (it == by_dos_.end() || entries_[*it].dos != upper || entries_[*it].removed) {
    return std::nullopt;
  }
  return *it;
}

bool AliasMap::IsReservedAlias(std::string_view dos_name) const {
  const std::string upper = UpperAscii(dos_name);
  const std::optional<std::uint32_t> index = FindDos(upper);
  return retired_->RefusesFor(upper, upper) || (index && entries_[*index].host != upper);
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
    if (!entries_[index].removed && !entries_[index].dos.empty()) live.push_back(index);
  }
  return live;
}

}  // namespace dos
