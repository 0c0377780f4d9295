#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace kraxwin {

// One mark per drive letter, A (index 0) to Z, for a run across partitions.
using SelectedDrives = std::array<bool, 26>;

// The first entry of the drive list, above the drives the listing service puts there.
inline constexpr std::string_view kAllDrivesEntry = "[All]";

// The drive list's entries ("[All]" first, then drives such as "[-c-]") whose drives are
// marked; "[All]" itself is never among them.
std::vector<int> EntriesToSelect(const std::vector<std::string>& entries,
                                 const SelectedDrives& drives);

// The drives of the selected entries (indexes ascending); "[All]" selected stands for every
// drive entry of the list.
SelectedDrives DrivesOfSelection(const std::vector<std::string>& entries,
                                 const std::vector<int>& selected);

// "ListPartitions" as the profile holds it: each capital letter marks its drive, anything
// else is ignored; written as the marked letters in alphabetical order.
SelectedDrives DrivesOfListPartitions(std::string_view value);
std::string ListPartitionsOf(const SelectedDrives& drives);

}  // namespace kraxwin
