#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kraxwin {

// One entry of the selection split as DOS splits a path, its leading blanks skipped.
struct SelectionEntry {
  std::string drive;      // "C:", or empty
  std::string directory;  // up to its last `\` or `:`: "\TMP\", "\", or empty
  std::string mask;       // name and extension, wildcards allowed: "*.BAK"
};

// Empty when the name or the extension is longer than DOS allows (8 characters, a dot and 3, no
// second dot): cut, the name would select other files than the one typed. Blanks past those
// limits are dropped, as DOS drops them (see dos::SplitSpecification).
std::optional<SelectionEntry> SplitEntry(std::string_view entry);

}  // namespace kraxwin
