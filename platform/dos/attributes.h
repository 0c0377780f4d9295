#pragma once

#include <cstdint>

namespace dos {

// Attribute bits of a directory entry, as in the find record and service 43h.
namespace attr {
inline constexpr std::uint8_t kReadOnly = 0x01;
inline constexpr std::uint8_t kHidden = 0x02;
inline constexpr std::uint8_t kSystem = 0x04;
inline constexpr std::uint8_t kVolumeLabel = 0x08;
inline constexpr std::uint8_t kDirectory = 0x10;
inline constexpr std::uint8_t kArchive = 0x20;
// The bits that ask for care before an entry goes: read-only, hidden and system.
inline constexpr std::uint8_t kSpecial = kReadOnly | kHidden | kSystem;
// What both walks search with for the entries of one level: everything but the volume label.
inline constexpr std::uint8_t kAllEntries = 0x37;
}  // namespace attr

}  // namespace dos
