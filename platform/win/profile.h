#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace win {

// The Windows profile: WIN.INI in the Windows directory. Sections and keys are matched
// without regard to case; the first of duplicate sections or keys is the one used. A value is
// the text after '=', blanks around it removed.
class Profile {
 public:
  // WIN.INI in this host directory.
  explicit Profile(std::string windows_directory);

  const std::string& path() const { return path_; }

  // GetProfileString: the value, or `default_value` when the key is absent; an empty value
  // stays empty. Cut to size - 1 characters.
  std::string GetString(std::string_view section, std::string_view key,
                        std::string_view default_value, std::size_t size) const;
  // GetProfileInt: the leading decimal number of the value (0 when it has none), or
  // `default_value` when the key is absent.
  int GetInt(std::string_view section, std::string_view key, int default_value) const;
  // The value, or nullopt when the key is absent.
  std::optional<std::string> Find(std::string_view section, std::string_view key) const;

  // WriteProfileString: replaces the key's line in place, or adds the key at the end of its
  // section, or the section at the end of the file; every other line and the file's line
  // endings are kept. The new file is written beside the old one and renamed into place, so a
  // failure leaves the old file whole. Creates the Windows directory when it is missing.
  // False, with `error` set, when the file cannot be written.
  bool WriteString(std::string_view section, std::string_view key, std::string_view value,
                   std::string& error);

 private:
  std::string directory_;
  std::string path_;
};

// The Windows directory as a host path: $KRAX_WINDIR when set, else $XDG_CONFIG_HOME/kraxwin,
// else ~/.config/kraxwin.
std::string WindowsDirectory();

// The international date settings: section [intl] of the profile, and where it has no
// iDate or sDate, the user's locale.
struct DateSettings {
  int order = 0;                // iDate: 0 month/day/year, 1 day/month/year, 2 year/month/day
  std::string separator = ".";  // sDate: at most one character
};
DateSettings ReadDateSettings(const Profile& profile);

}  // namespace win
