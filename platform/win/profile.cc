/*
 * Reads and writes an INI-style WIN.INI in a Windows directory, reading the whole file again on
 * every call. Lines are split with each one's own ending kept, so a write reproduces untouched
 * lines byte for byte. Locate finds the first section of a name and the first key of a name in it,
 * both without regard to case. WriteString edits or inserts one line, then writes the whole text
 * to a new file and renames it over the old one. Date settings start from the C library's locale
 * and are overridden by the intl section's iDate and sDate.
 */
#include "platform/win/profile.h"

#include <fcntl.h>
#include <langinfo.h>
#include <locale.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/dos/failure_reason.h"
#include "platform/dos/replace_file.h"
#include "platform/dos/unique_fd.h"

namespace win {
namespace {

constexpr const char* kFileName = "WIN.INI";

struct Line {
  std::string text;    // without its ending
  std::string ending;  // "\r\n", "\n", or empty on a last line without one
};

// CRLF and LF endings are kept apart per line, and content ending in a newline yields no empty
// last line: "a\r\nb" gives {"a", "\r\n"} and {"b", ""}.
std::vector<Line> SplitLines(const std::string& content) {
  std::vector<Line> lines;
  std::size_t start = 0;
  while (start < content.size()) {
    const std::size_t end = content.find('\n', start);
    if (end == std::string::npos) {
      lines.push_back({content.substr(start), ""});
      break;
    }
    const bool cr = end > start && content[end - 1] == '\r';
    lines.push_back({content.substr(start, end - start - (cr ? 1 : 0)), cr ? "\r\n" : "\n"});
    start = end + 1;
  }
  return lines;
}

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool SameName(std::string_view a, std::string_view b) {
  // The lengths are compared first, so strncasecmp compares exactly the views' bytes and needs no
  // terminator.
  return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

// The section a line opens, or nullopt.
std::optional<std::string_view> SectionOf(const Line& line) {
  const std::string_view text = Trim(line.text);
  // A header needs a closing bracket but may carry text after it, so "[intl] ; x" opens intl.
  if (text.size() < 2 || text.front() != '[') return std::nullopt;
  const std::size_t close = text.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return Trim(text.substr(1, close - 1));
}

// The key a line sets, or nullopt; comments set none.
std::optional<std::string_view> KeyOf(const Line& line) {
  const std::string_view text = Trim(line.text);
  // Lines without '=' are not settings either, so stray text inside a section is kept but never
  // matched.
  if (text.empty() || text.front() == ';') return std::nullopt;
  const std::size_t equal = text.find('=');
  if (equal == std::string_view::npos) return std::nullopt;
  return Trim(text.substr(0, equal));
}

// Where a key stands in the file: the first section of that name (its header and the index
// after its last setting line), and the key's own line in it.
struct Place {
  std::optional<std::size_t> section;
  std::size_t section_end = 0;
  std::optional<std::size_t> key;
};

Place Locate(const std::vector<Line>& lines, std::string_view section, std::string_view key) {
  Place place;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (const auto name = SectionOf(lines[i])) {
      // The search stops at the next header once the section is found, so a later section of the
      // same name is never read or written.
      if (place.section) break;
      if (SameName(*name, section)) {
        place.section = i;
        place.section_end = i + 1;
      }
      continue;
    }
    if (!place.section) continue;
    // Blank lines do not move section_end, so a new key goes right after the last non-blank line,
    // ahead of any blank lines that part sections.
    if (!Trim(lines[i].text).empty()) place.section_end = i + 1;
    const auto name = KeyOf(lines[i]);
    // With duplicate keys the first one wins, for reading and writing alike.
    if (name && !place.key && SameName(*name, key)) place.key = i;
  }
  return place;
}

bool ReadFile(const std::string& path, std::string& content, bool& exists) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  exists = fd >= 0;
  // A missing file or directory counts as a readable empty file with exists false, while any other
  // open failure is an error.
  if (fd < 0) return errno == ENOENT || errno == ENOTDIR;
  char buffer[8192];
  ssize_t count;
  while ((count = read(fd, buffer, sizeof buffer)) > 0)
    content.append(buffer, count);
  close(fd);
  // A read error leaves count at -1, and the whole read fails.
  return count == 0;
}

bool MakeDirectories(const std::string& directory) {
  // Each prefix is created in turn, and the search starts at 1 so a leading slash is not taken as
  // an empty part: "/a/b" makes "/a" and then "/a/b".
  for (std::size_t slash = directory.find('/', 1);; slash = directory.find('/', slash + 1)) {
    const std::string part = directory.substr(0, slash);
    if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
    if (slash == std::string::npos) break;
  }
  struct stat status {};
  // EEXIST is accepted for any kind of file, so the path is checked at the end to be a directory.
  return stat(directory.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// Writes `content` to a new file beside the profile and renames it into place.
bool ReplaceFile(const std::string& directory, const std::string& path, const std::string& content,
                 mode_t mode, std::string& error) {
  const dos::UniqueFd opened(open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  const dos::Error written =
      opened.valid() ? dos::WriteBesideAndRename(opened.get(), kFileName, content, mode, true)
                     : dos::FailedWith(dos::Error::PathNotFound, errno);
  if (written == dos::Error::PathNotFound) {
    error = "cannot create a file in " + directory + ": " + std::strerror(dos::LastFailure());
  } else if (dos::Failed(written)) {
    error = "cannot write " + path + ": " + std::strerror(dos::LastFailure());
  }
  return !dos::Failed(written);
}

// Order and separator of the locale's short date format.
DateSettings LocaleDateSettings() {
  DateSettings settings;
  const locale_t locale = newlocale(LC_TIME_MASK, "", static_cast<locale_t>(0));
  // Without a usable locale, the order month/day/year is assumed.
  std::string format = locale ? nl_langinfo_l(D_FMT, locale) : "%m/%d/%y";
  if (locale) freelocale(locale);
  // Shorthand formats are expanded so that the conversion letters below can be found.
  if (format == "%D") format = "%m/%d/%y";
  if (format == "%F") format = "%Y-%m-%d";
  const std::size_t day = format.find_first_of("de", 1);
  const std::size_t month = format.find('m');
  const std::size_t year = format.find_first_of("yY");
  if (day == std::string::npos || month == std::string::npos || year == std::string::npos) {
    return settings;
  }
  // For example, "%d.%m.%Y" gives day 1, month 4 and year 7, so the order is 1; "%Y-%m-%d" gives 2
  // and "%m/%d/%y" gives 0.
  settings.order = year < month ? 2 : day < month ? 1 : 0;
  // The separator is the first character after the first '%' that is neither a conversion letter,
  // a modifier nor '%', which is '.' in "%d.%m.%Y".
  const std::size_t separator = format.find_first_not_of("%deEmyYO", format.find('%'));
  if (separator != std::string::npos &&
      !std::isalnum(static_cast<unsigned char>(format[separator]))) {
    settings.separator = format.substr(separator, 1);
  }
  return settings;
}

}  // namespace

Profile::Profile(std::string windows_directory)
    : directory_(std::move(windows_directory)), path_(directory_ + "/" + kFileName) {}

std::optional<std::string> Profile::Find(std::string_view section, std::string_view key) const {
  std::string content;
  bool exists = false;
  // A missing or unreadable file reads as no key, so callers fall back to their defaults.
  if (!ReadFile(path_, content, exists) || !exists) return std::nullopt;
  const std::vector<Line> lines = SplitLines(content);
  const Place place = Locate(lines, section, key);
  if (!place.key) return std::nullopt;
  const std::string& text = lines[*place.key].text;
  // The value is everything after the first '=', trimmed of spaces and tabs, so a value may itself
  // contain '='.
  return std::string(Trim(std::string_view(text).substr(text.find('=') + 1)));
}

std::string Profile::GetString(std::string_view section, std::string_view key,
                               std::string_view default_value, std::size_t size) const {
  if (size == 0) return {};
  const std::optional<std::string> value = Find(section, key);
  // A size of n keeps at most n - 1 characters, and the default is cut the same way.
  return (value ? *value : std::string(default_value)).substr(0, size - 1);
}

int Profile::GetInt(std::string_view section, std::string_view key, int default_value) const {
  const std::optional<std::string> value = Find(section, key);
  // atoi reads a leading number and gives 0 for text without one, so "abc" answers 0 and not the
  // default.
  return value ? std::atoi(value->c_str()) : default_value;
}

bool Profile::WriteString(std::string_view section, std::string_view key, std::string_view value,
                          std::string& error) {
  std::string content;
  bool exists = false;
  if (!ReadFile(path_, content, exists)) {
    error = "cannot read " + path_ + ": " + std::strerror(errno);
    return false;
  }
  std::vector<Line> lines = SplitLines(content);
  // New lines take the first line's ending, so a CRLF file stays CRLF, while an empty file or one
  // without any ending gets "\n".
  const std::string ending =
      lines.empty() || lines.front().ending.empty() ? "\n" : lines.front().ending;
  const std::string setting = std::string(key) + "=" + std::string(value);
  const Place place = Locate(lines, section, key);
  if (place.key) {
    // The whole line is replaced, so any spacing or trailing text the old setting had is dropped.
    lines[*place.key].text = setting;
  } else {
    // A last line without an ending gets one before anything is added after it.
    if (!lines.empty() && lines.back().ending.empty()) lines.back().ending = ending;
    std::size_t at = place.section_end;
    if (!place.section) {
      // A new section goes at the end of the file, parted from any earlier text by a blank line.
      if (!lines.empty()) lines.push_back({"", ending});
      lines.push_back({"[" + std::string(section) + "]", ending});
      at = lines.size();
    }
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), {setting, ending});
  }
  std::string result;
  for (const Line& line : lines)
    result += line.text + line.ending;

  struct stat status {};
  // An existing file keeps its permission bits, and a new one gets 0644.
  const mode_t mode = exists && stat(path_.c_str(), &status) == 0 ? status.st_mode & 07777 : 0644;
  if (!MakeDirectories(directory_)) {
    error = "cannot create the directory " + directory_ + ": " + std::strerror(errno);
    return false;
  }
  return ReplaceFile(directory_, path_, result, mode, error);
}

std::string WindowsDirectory() {
  // KRAX_WINDIR comes first; XDG_CONFIG_HOME is used only when it is absolute, then HOME, then the
  // password entry's home, then "/".
  if (const char* windir = std::getenv("KRAX_WINDIR"); windir && *windir) return windir;
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && config[0] == '/') {
    return std::string(config) + "/kraxwin";
  }
  const char* home = std::getenv("HOME");
  if (!home || !*home) {
    const passwd* user = getpwuid(getuid());
    home = user ? user->pw_dir : "/";
  }
  return std::string(home) + "/.config/kraxwin";
}

DateSettings ReadDateSettings(const Profile& profile) {
  DateSettings settings = LocaleDateSettings();
  // iDate overrides the locale's order only when the key is present, since GetInt alone cannot
  // tell a missing key from 0.
  if (profile.Find("intl", "iDate")) settings.order = profile.GetInt("intl", "iDate", 0);
  if (const auto separator = profile.Find("intl", "sDate"))
    settings.separator = separator->substr(0, 1);
  return settings;
}

}  // namespace win
