#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "kraxwin/panel/drive_list.h"
#include "kraxwin/panel/option_boxes.h"

namespace kraxwin {

// The section of the profile that holds the panel's options.
inline constexpr std::string_view kOptionsSection = "Krax";

// Reads one key of the options section: the value, or `default_value` when the key is
// absent, cut to `size` - 1 characters.
using ProfileRead = std::function<std::string(std::string_view key, std::string_view default_value,
                                              std::size_t size)>;

struct LoadedOptions {
  OptionBoxes boxes;
  SelectedDrives drives{};
};

// INITOPTIONS without the widgets: the boxes and drives the profile holds. Family A keys
// check their box unless the value is exactly "no", family B keys only when it is exactly
// "yes", both after the value is cut to 3 characters. An empty "Date" gives `today`.
LoadedOptions LoadOptions(const ProfileRead& read, std::string_view today);

struct ProfileWrite {
  std::string key;
  std::string value;

  bool operator==(const ProfileWrite&) const = default;
};

// KEEPOPTIONS without the widgets: the keys to write, in order. The keys under an unchecked
// parent box are left out, so the profile keeps what it held for them; `drives` is the drive
// list's selection, written only with "Across &Partitions  :" checked.
std::vector<ProfileWrite> OptionsToKeep(const OptionBoxes& boxes, const SelectedDrives& drives);

}  // namespace kraxwin
