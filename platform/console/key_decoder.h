#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace console {

// The bytes a terminal sends for an extended key, and the key's scan code.
struct KeySequence {
  std::string bytes;
  int scan = 0;
};

// The forms of the extended keys sent by xterm and its kin, rxvt and the Linux console.
std::vector<KeySequence> CommonKeySequences();

// Turns the bytes read from a terminal into BIOS key codes.
class KeyDecoder {
 public:
  explicit KeyDecoder(std::vector<KeySequence> sequences);

  struct Key {
    std::size_t length = 0;  // bytes taken; 0 when more bytes are needed to tell
    std::vector<int> codes;  // empty for bytes that make no key
  };
  // Decodes the key at the start of `bytes` (not empty). With `final` set no more bytes are
  // coming soon, so a lone Esc is the Esc key rather than the start of a sequence.
  Key Decode(std::string_view bytes, bool final) const;

 private:
  Key DecodeEscape(std::string_view bytes, bool final) const;
  static Key SkipUnknownSequence(std::string_view bytes, bool final);
  Key DecodeUtf8(std::string_view bytes, bool final) const;

  std::vector<KeySequence> sequences_;
};

}  // namespace console
