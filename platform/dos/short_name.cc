/*
 * Turns host file names into the 8.3 names DOS shows, and into text that fits on one line. A host
 * name that upper-cases to a legal 8.3 name is used as it is. Any other name gets a hash alias:
 * its first two characters, '~', five base-36 digits of a hash that does not change between runs,
 * then its last extension. The per-byte table of allowed characters backs both the legality check
 * and the replacement of refused characters by '_'.
 */
#include "platform/dos/short_name.h"

#include <cstdint>
#include <cstring>
#include <string_view>

namespace dos {
namespace {

constexpr std::size_t kBaseChars = 8;
constexpr std::size_t kExtensionChars = 3;
constexpr std::size_t kPrefixChars = 2;
constexpr std::size_t kHashChars = 5;  // 36^5: sixty million aliases per prefix and extension

// Per byte value, whether DOS takes it in a name: a table, as aliases are made by the million.
constexpr std::array<bool, 256> kNameChars = [] {
  constexpr std::string_view kRefused = "\"*+,./:;<=>?[\\]|";
  std::array<bool, 256> table{};
  // Only bytes from '!' to '~' can be allowed: the blank, control bytes, DEL and every byte from
  // 0x80 up stay false, so a non-ASCII host name never passes as an 8.3 name.
  for (int c = '!'; c < 0x7f; ++c)
    table[c] = kRefused.find(char(c)) == std::string_view::npos;
  return table;
}();

bool IsNameChar(char c) {
  return kNameChars[static_cast<unsigned char>(c)];
}

bool AllNameChars(std::string_view part) {
  for (char c : part) {
    if (!IsNameChar(c)) return false;
  }
  return true;
}

char UpperChar(char c) {
  return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

// Writes the first `max_chars` of `part` upper-cased, refused characters as '_'; returns the
// end of what it wrote.
char* AliasPart(std::string_view part, std::size_t max_chars, char* out) {
  for (char c : part.substr(0, max_chars))
    *out++ = IsNameChar(UpperChar(c)) ? UpperChar(c) : '_';
  return out;
}

// The length of the valid UTF-8 sequence at the start of `text` that encodes a printable
// character (no C1 control), or 0.
std::size_t PrintableSequence(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  // Printable ASCII is one byte, except the backslash, which is refused here so that ShownHostName
  // escapes it.
  if (lead >= 0x20 && lead < 0x7f) return lead == '\\' ? 0 : 1;
  std::size_t length = 0;
  std::uint32_t code = 0;
  // Lead bytes 0xc0 and 0xc1 and those above 0xf4 fall to the else branch, since they can only
  // start overlong forms or code points past U+10FFFF.
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2;
    code = lead & 0x1f;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3;
    code = lead & 0x0f;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4;
    code = lead & 0x07;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xc0) != 0x80) return 0;
    code = code << 6 | (byte(i) & 0x3f);
  }
  // The table is indexed by length. A value below the least for its length is an overlong form: E0
  // 80 80 decodes to 0, below 0x800, and is refused. Surrogates D800 to DFFF are refused as well.
  const std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool valid =
      code >= least[length] && code <= 0x10ffff && !(code >= 0xd800 && code < 0xe000);
  // U+0080 to U+009F are valid UTF-8 but C1 controls, so they are escaped too.
  return valid && !(code >= 0x80 && code < 0xa0) ? length : 0;
}

// A 64-bit hash of a text, the same on every run and every host.
std::uint64_t StableHash(std::string_view text) {
  // FNV-1a, 64 bits.
  std::uint64_t hash = 0xcbf29ce484222325ull;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001b3ull;
  }
  return hash;
}

}  // namespace

std::string_view ShortName::view() const {
  return {chars.data(), strnlen(chars.data(), chars.size())};
}

std::string UpperAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    c = UpperChar(c);
  return out;
}

bool IsShortName(std::string_view upper) {
  const std::size_t dot = upper.find('.');
  const std::string_view base = upper.substr(0, dot);
  const std::string_view extension =
      dot == std::string_view::npos ? std::string_view() : upper.substr(dot + 1);
  // The dot found is the first one, so a second dot lands in the extension and fails there as a
  // refused character: "A.B.C" is refused. An empty base catches a leading dot.
  if (base.empty() || base.size() > kBaseChars || extension.size() > kExtensionChars) {
    return false;
  }
  if (dot != std::string_view::npos && extension.empty()) return false;
  return AllNameChars(base) && AllNameChars(extension);
}

bool UpperShortName(std::string_view name, ShortName& upper) {
  if (name.size() > upper.chars.size()) return false;
  upper = ShortName();
  for (std::size_t i = 0; i < name.size(); ++i)
    upper.chars[i] = UpperChar(name[i]);
  // view() stops at the first NUL, so a name holding a NUL comes out shorter than `name` and fails
  // the length comparison.
  return IsShortName(upper.view()) && upper.view().size() == name.size();
}

ShortName HashAliasName(std::string_view host_name) {
  static_assert(kPrefixChars + 1 + kHashChars <= kBaseChars);
  constexpr std::string_view kDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::string_view name = host_name;
  while (!name.empty() && (name.front() == '.' || name.front() == ' '))
    name.remove_prefix(1);
  const std::size_t dot = name.rfind('.');

  ShortName alias;
  char* out = AliasPart(name.substr(0, dot), kPrefixChars, alias.chars.data());
  // This happens only when nothing is left after the leading dots and blanks, as for "...", and
  // the alias then starts "_~".
  if (out == alias.chars.data()) *out++ = '_';
  *out++ = '~';
  std::uint64_t hash = StableHash(host_name);
  hash ^= hash >> 29;  // the low digits would otherwise follow the last bytes of the name
  // Five base-36 digits, least significant first. The longest alias, 2 + 1 + 5 + 1 + 3 = 12
  // characters, fills the field with no NUL, which view() handles through its strnlen bound.
  for (std::size_t i = 0; i < kHashChars; ++i, hash /= kDigits.size())
    *out++ = kDigits[hash % kDigits.size()];
  // The extension comes after the last dot, and only if something follows that dot:
  // "archive.tar.gz" gives "AR~" plus digits and ".GZ", while "notes." gets no extension.
  if (dot != std::string_view::npos && dot + 1 < name.size()) {
    *out++ = '.';
    AliasPart(name.substr(dot + 1), kExtensionChars, out);
  }
  return alias;
}

std::string HashAlias(std::string_view host_name) {
  return std::string(HashAliasName(host_name).view());
}

ShortName ShortNameOf(std::string_view host_name) {
  ShortName upper;
  return UpperShortName(host_name, upper) ? upper : HashAliasName(host_name);
}

bool ShowsHostName(std::string_view dos_name, std::string_view host_name) {
  return !host_name.empty() && UpperAscii(host_name) != UpperAscii(dos_name);
}

std::string ShownHostName(std::string_view host_name) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::string shown;
  while (!host_name.empty()) {
    const std::size_t length = PrintableSequence(host_name);
    if (length > 0) {
      shown.append(host_name.substr(0, length));
      host_name.remove_prefix(length);
      continue;
    }
    const unsigned char c = static_cast<unsigned char>(host_name.front());
    shown.append("\\x").append(1, kDigits[c >> 4]).append(1, kDigits[c & 0xf]);
    host_name.remove_prefix(1);
  }
  return shown;
}

}  // namespace dos
