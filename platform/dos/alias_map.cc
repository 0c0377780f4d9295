#include "platform/dos/alias_map.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace dos {
namespace {

// How many aliases an entry tries before it is left without a name.
constexpr unsigned kAttempts = 8;

// An 8.3 name a host name may be shown as, by attempt: its upper-cased self first when that
// is a legal 8.3 name, then hash aliases.
ShortName Candidate(std::string_view host, bool legal, unsigned attempt) {
  ShortName upper;
  if (legal && attempt == 0 && UpperShortName(host, upper)) return upper;
  return HashAliasName(host, legal ? attempt - 1 : attempt);
}

// The finaliser of MurmurHash3: a bijection that spreads every bit over the whole word.
std::uint64_t Mix(std::uint64_t x) {
  x ^= x >> 33;
  x *= 0xff51afd7ed558ccdull;
  x ^= x >> 33;
  x *= 0xc4ceb9fe1a85ec53ull;
  return x ^ (x >> 33);
}

// A 64-bit hash of a candidate, by which candidates are told apart.
std::uint64_t KeyOf(const ShortName& name) {
  std::uint64_t low = 0;
  std::uint32_t high = 0;
  std::memcpy(&low, name.chars.data(), sizeof low);
  std::memcpy(&high, name.chars.data() + sizeof low, sizeof high);
  return Mix(low ^ Mix(high + 0x9e3779b97f4a7c15ull));
}

// How often each of a few candidates occurs among the candidates streamed through: an open
// hash table of the candidates asked about, behind a bitmap small enough to stay in the cache,
// so that the others cost a bit test and no memory.
class CandidateCounts {
 public:
  explicit CandidateCounts(std::size_t keys)
      : slots_(std::bit_ceil(2 * keys + 2)),
        filter_(std::bit_ceil(keys * 16 / 64 + 1)),
        filter_shift_(64 - std::countr_zero(filter_.size() * 64)) {}

  void Ask(std::uint64_t key) {
    Slot& slot = Find(key);
    slot.key = key;
    slot.asked = true;
    filter_[Bit(key) / 64] |= std::uint64_t(1) << (Bit(key) % 64);
  }
  void Count(std::uint64_t key) {
    if (!(filter_[Bit(key) / 64] >> (Bit(key) % 64) & 1)) return;
    Slot& slot = Find(key);
    if (slot.asked) ++slot.count;
  }
  // For a key asked about.
  std::uint32_t Occurrences(std::uint64_t key) { return Find(key).count; }

 private:
  struct Slot {
    std::uint64_t key = 0;
    std::uint32_t count = 0;
    bool asked = false;
  };
  // The high bits: the table's slot comes from the low ones.
  std::size_t Bit(std::uint64_t key) const { return std::size_t(key >> filter_shift_); }
  Slot& Find(std::uint64_t key) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = key & mask;
    while (slots_[at].asked && slots_[at].key != key)
      at = (at + 1) & mask;
    return slots_[at];
  }

  std::vector<Slot> slots_;
  std::vector<std::uint64_t> filter_;
  int filter_shift_ = 0;
};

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

AliasMap::AliasMap(HostNames host_names, std::shared_ptr<RetiredNames> retired)
    : names_(std::move(host_names)),
      retired_(retired ? std::move(retired) : std::make_shared<RetiredNames>()) {
  entries_.reserve(names_.size());
  names_.ForEach([this](HostNames::Offset host) { entries_.emplace_back(host); });
  std::sort(entries_.begin(), entries_.end(), [this](const Entry& a, const Entry& b) {
    return std::strcmp(names_.At(a.host), names_.At(b.host)) < 0;
  });
  sorted_ = entries_.size();
  NameEntries();
}

void AliasMap::Refresh(const HostNames& host_names) {
  const auto before = [](const char* a, const char* b) { return std::strcmp(a, b) < 0; };
  std::vector<const char*> listing;
  listing.reserve(host_names.size());
  host_names.ForEach([&](HostNames::Offset host) { listing.push_back(host_names.At(host)); });
  std::sort(listing.begin(), listing.end(), before);
  bool changed = false;
  for (std::uint32_t i = 0; i < entries_.size(); ++i) {
    Entry& entry = entries_[i];
    const bool gone = !std::binary_search(listing.begin(), listing.end(), host(i), before);
    if (gone == bool(entry.removed)) continue;
    changed = true;
    if (gone) {
      Remove(i);
    } else {
      entry.removed = false;
      entry.has_id = false;  // a name that comes back may name another file now
    }
  }
  std::erase_if(listing, [this](const char* host) { return FindHost(host).has_value(); });
  entries_.reserve(entries_.size() + listing.size());
  const std::size_t known = added_.size();
  for (const char* host : listing) {
    added_.push_back(std::uint32_t(entries_.size()));
    entries_.emplace_back(names_.Add(host));
  }
  std::inplace_merge(added_.begin(), added_.begin() + known, added_.end(),
                     [this](std::uint32_t a, std::uint32_t b) { return HostOf(a) < HostOf(b); });
  if (changed || !listing.empty()) NameEntries();
}

void AliasMap::Remove(std::uint32_t index) {
  entries_[index].removed = true;
  retired_->Retire(DosName(index).view(), host(index));
}

std::optional<EntryId> AliasMap::id(std::uint32_t index) const {
  const Entry& entry = entries_[index];
  if (!entry.has_id) return std::nullopt;
  const ino_t inode = ino_t(entry.inode_high) << 32 | entry.inode_low;
  return EntryId{devices_[entry.device], inode, mode_t(entry.type << 12)};
}

void AliasMap::set_id(std::uint32_t index, const EntryId& id) {
  static_assert((S_IFMT >> 12) == 0xf);
  Entry& entry = entries_[index];
  // Nearly always one device; a mount point inside the directory adds its own.
  const auto device = std::find(devices_.begin(), devices_.end(), id.device);
  entry.device = std::uint32_t(device - devices_.begin()) & 0xfffffu;  // the field's 20 bits
  if (device == devices_.end()) devices_.push_back(id.device);
  entry.inode_low = std::uint32_t(id.inode);
  entry.inode_high = std::uint32_t(std::uint64_t(id.inode) >> 32);
  entry.type = (id.type & S_IFMT) >> 12;
  entry.has_id = true;
}

void AliasMap::Give(std::uint32_t index, unsigned attempt,
                    std::vector<std::pair<ShortName, std::uint32_t>>& lost) {
  Entry& entry = entries_[index];
  if (entry.alias != 0 && entry.alias != attempt + 1) {
    const ShortName had = DosName(index);
    if (had != CandidateOf(index, attempt)) lost.emplace_back(had, index);
  }
  entry.alias = (attempt + 1) & 0xfu;  // the field's 4 bits
  entry.named = true;
}

bool AliasMap::Free(std::uint32_t index, unsigned attempt, bool own_names) const {
  if (!own_names && retired_->empty()) return true;  // the usual case: nothing to look up
  const ShortName name = CandidateOf(index, attempt);
  const std::optional<std::uint32_t> own = own_names ? FindHost(name.view()) : std::nullopt;
  return !(own && !entries_[*own].removed) && !retired_->RefusesFor(name.view(), HostOf(index));
}

ShortName AliasMap::CandidateOf(std::uint32_t index, unsigned attempt) const {
  return Candidate(HostOf(index), entries_[index].legal, attempt);
}

ShortName AliasMap::DosName(std::uint32_t index) const {
  const unsigned alias = entries_[index].alias;
  return alias == 0 ? ShortName() : CandidateOf(index, alias - 1);
}

// Attempt by attempt, an entry takes its candidate when no other entry has the same one among
// its candidates of this attempt or an earlier one, no host name is that name itself, and it
// never named another entry in this run. So between two listings that both hold entries A and
// B, a name never moves from A to B: were it A's candidate at attempt i and B's at attempt k,
// then B's would have been contested unless k < i, and A's unless i < k.
// NOLINTNEXTLINE(readability-function-cognitive-complexity): split when the naming rule changes
void AliasMap::NameEntries() {
  // The names entries lose in this naming, retired once every entry has its new one.
  std::vector<std::pair<ShortName, std::uint32_t>> lost;
  // The entries whose names are candidates: all but those that are their own 8.3 name.
  std::vector<std::uint32_t> others;
  bool own_names = false;
  for (std::uint32_t i = 0; i < entries_.size(); ++i) {
    Entry& entry = entries_[i];
    if (entry.removed) continue;
    ShortName upper;
    entry.legal = UpperShortName(HostOf(i), upper);
    if (entry.legal && upper.view() == HostOf(i)) {
      own_names = true;
      if (!retired_->RefusesFor(upper.view(), HostOf(i))) Give(i, 0, lost);
    } else {
      others.push_back(i);
    }
  }

  // The first attempt: every entry's candidate against every other's, by sorting; what
  // occurs more than once is contested.
  std::vector<std::uint64_t> first(others.size());
  for (std::size_t k = 0; k < others.size(); ++k)
    first[k] = KeyOf(CandidateOf(others[k], 0));
  std::vector<std::uint64_t> contested;
  {
    std::vector<std::uint64_t> sorted = first;
    std::sort(sorted.begin(), sorted.end());
    for (std::size_t k = 1; k < sorted.size(); ++k) {
      if (sorted[k] == sorted[k - 1] && (contested.empty() || contested.back() != sorted[k])) {
        contested.push_back(sorted[k]);
      }
    }
  }
  std::vector<std::uint32_t> unnamed;
  for (std::size_t k = 0; k < others.size(); ++k) {
    const std::uint32_t i = others[k];
    if (std::binary_search(contested.begin(), contested.end(), first[k])) {
      unnamed.push_back(i);
      continue;
    }
    if (Free(i, 0, own_names)) {
      Give(i, 0, lost);
    } else {
      unnamed.push_back(i);
    }
  }

  // The later attempts concern the few entries left: their candidates of the next attempts
  // are counted as every entry's candidates stream by, one attempt at a time.
  const auto count_attempt = [&](unsigned attempt, CandidateCounts& counts) {
    if (attempt == 0) {
      for (const std::uint64_t key : first)
        counts.Count(key);
      return;
    }
    for (const std::uint32_t i : others)
      counts.Count(KeyOf(CandidateOf(i, attempt)));
  };
  std::optional<CandidateCounts> counts;
  unsigned counted_to = 1;  // the attempts whose candidates `counts` asks about end here
  for (unsigned attempt = 1; attempt < kAttempts && !unnamed.empty(); ++attempt) {
    if (attempt == counted_to) {
      // As many attempts ahead as keep the table at a quarter of the entries; the earlier
      // attempts streamed again for the new table.
      const unsigned ahead = unsigned(
          std::clamp<std::size_t>(others.size() / 4 / unnamed.size(), 1, kAttempts - attempt));
      counts.emplace(unnamed.size() * ahead);
      for (const std::uint32_t i : unnamed) {
        for (unsigned later = attempt; later < attempt + ahead; ++later)
          counts->Ask(KeyOf(CandidateOf(i, later)));
      }
      for (unsigned earlier = 0; earlier < attempt; ++earlier)
        count_attempt(earlier, *counts);
      counted_to = attempt + ahead;
    }
    count_attempt(attempt, *counts);
    std::erase_if(unnamed, [&](std::uint32_t i) {
      if (counts->Occurrences(KeyOf(CandidateOf(i, attempt))) != 1 ||
          !Free(i, attempt, own_names)) {
        return false;
      }
      Give(i, attempt, lost);
      return true;
    });
  }

  for (std::uint32_t i = 0; i < entries_.size(); ++i) {
    Entry& entry = entries_[i];
    // A removed entry's name was retired when it went.
    if (!entry.named && entry.alias != 0) {
      if (!entry.removed) lost.emplace_back(DosName(i), i);
      entry.alias = 0;
    }
    entry.named = false;
  }
  // A name the entry loses stays its own for the rest of the run.
  for (const auto& [name, i] : lost)
    retired_->Retire(name.view(), host(i));
  by_dos_ready_ = false;
}

std::optional<std::uint32_t> AliasMap::FindDos(std::string_view dos_name) const {
  ShortName wanted;
  if (!UpperShortName(dos_name, wanted)) return std::nullopt;  // no entry has such a name
  if (!by_dos_ready_) {
    by_dos_.clear();
    for (std::uint32_t i = 0; i < entries_.size(); ++i) {
      if (!entries_[i].removed && entries_[i].alias != 0) by_dos_.emplace_back(DosName(i), i);
    }
    std::sort(by_dos_.begin(), by_dos_.end());
    by_dos_ready_ = true;
  }
  const auto it = std::lower_bound(by_dos_.begin(), by_dos_.end(), std::pair(wanted, 0u));
  if (it == by_dos_.end() || it->first != wanted || entries_[it->second].removed) {
    return std::nullopt;
  }
  return it->second;
}

bool AliasMap::IsReservedAlias(std::string_view dos_name) const {
  const std::string upper = UpperAscii(dos_name);
  const std::optional<std::uint32_t> index = FindDos(upper);
  return retired_->RefusesFor(upper, upper) || (index && HostOf(*index) != upper);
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

std::vector<std::uint32_t> AliasMap::LiveInHostOrder() const {
  std::vector<std::uint32_t> live;
  live.reserve(entries_.size());
  const auto take = [&](std::uint32_t index) {
    if (!entries_[index].removed && entries_[index].alias != 0) live.push_back(index);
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
