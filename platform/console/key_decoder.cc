/*
 * Decodes terminal input one key at a time. Decode looks at the lead byte: Esc goes to a
 * longest-match search over the sequence table, bytes from 0x80 up are read as UTF-8 and mapped
 * into code page 437, and other single bytes pass straight through. Each result gives the bytes it
 * used, or none when the bytes so far could still grow into a longer key. The caller then keeps
 * those bytes and calls again with more, or with `final` set.
 */
#include "platform/console/key_decoder.h"

#include <algorithm>
#include <cstdint>

#include "platform/console/console.h"
#include "platform/console/keyboard.h"

namespace console {

namespace {

constexpr char kEscByte = '\x1b';

// The final byte range of an ECMA-48 control sequence; the parameter bytes before it (digits, ';')
// lie below 0x40.
bool IsCsiFinal(char byte) {
  return byte >= 0x40 && byte <= 0x7E;
}

}  // namespace

std::vector<KeySequence> CommonKeySequences() {
  using namespace scan;
  std::vector<KeySequence> sequences = {
      {"\x1b[A", kUp},          {"\x1b[B", kDown},      {"\x1b[C", kRight},
      {"\x1b[D", kLeft},        {"\x1bOA", kUp},        {"\x1bOB", kDown},
      {"\x1bOC", kRight},       {"\x1bOD", kLeft},      {"\x1b[H", kHome},
      {"\x1b[F", kEnd},         {"\x1bOH", kHome},      {"\x1bOF", kEnd},
      {"\x1b[1~", kHome},       {"\x1b[4~", kEnd},      {"\x1b[7~", kHome},
      {"\x1b[8~", kEnd},        {"\x1b[2~", kIns},      {"\x1b[3~", kDel},
      {"\x1b[5~", kPgUp},       {"\x1b[6~", kPgDn},     {"\x1b[5;5~", kCtrlPgUp},
      {"\x1b[6;5~", kCtrlPgDn}, {"\x1b[5^", kCtrlPgUp}, {"\x1b[6^", kCtrlPgDn},
      {"\x1bOP", kF1},          {"\x1bOQ", kF1 + 1},    {"\x1bOR", kF1 + 2},
      {"\x1bOS", kF1 + 3},      {"\x1b[11~", kF1},      {"\x1b[12~", kF1 + 1},
      {"\x1b[13~", kF1 + 2},    {"\x1b[14~", kF1 + 3},  {"\x1b[[A", kF1},
      {"\x1b[[B", kF1 + 1},     {"\x1b[[C", kF1 + 2},   {"\x1b[[D", kF1 + 3},
      {"\x1b[[E", kF1 + 4},     {"\x1b[15~", kF1 + 4},  {"\x1b[17~", kF1 + 5},
      {"\x1b[18~", kF1 + 6},    {"\x1b[19~", kF1 + 7},  {"\x1b[20~", kF1 + 8},
      {"\x1b[21~", kF1 + 9},
  };
  return sequences;
}

KeyDecoder::KeyDecoder(std::vector<KeySequence> sequences) : sequences_(std::move(sequences)) {}

KeyDecoder::Key KeyDecoder::Decode(std::string_view bytes, bool final) const {
  const auto lead = static_cast<std::uint8_t>(bytes[0]);
  if (lead == kEsc) return DecodeEscape(bytes, final);
  if (lead >= 0x80) return DecodeUtf8(bytes, final);
  // The BIOS gives Backspace for the terminal's DEL, and Ctrl+@ as an extended key.
  if (lead == 127) return {1, {kBackspace}};
  if (lead == 0) return {1, {0, 3}};
  return {1, {lead}};
}

KeyDecoder::Key KeyDecoder::DecodeEscape(std::string_view bytes, bool final) const {
  const KeySequence* longest = nullptr;
  bool longer_possible = false;
  for (const KeySequence& sequence : sequences_) {
    if (sequence.bytes.empty()) continue;
    if (bytes.starts_with(sequence.bytes)) {
      // On equal lengths the earlier entry stays, so sequences put ahead of the common ones win.
      if (!longest || sequence.bytes.size() > longest->bytes.size()) longest = &sequence;
    } else if (std::string_view(sequence.bytes).starts_with(bytes)) {
      longer_possible = true;
    }
  }
  // Esc [ 5 may still become Esc [ 5 ~ (PgUp), so without `final` it waits rather than taking a
  // shorter match or skipping.
  if (longer_possible && !final) return {};
  if (longest) return {longest->bytes.size(), {0, longest->scan}};
  return SkipUnknownSequence(bytes, final);
}

// Other control sequences are keys this keyboard does not have: they are skipped whole.
KeyDecoder::Key KeyDecoder::SkipUnknownSequence(std::string_view bytes, bool final) {
  if (bytes.size() >= 2 && bytes[1] == '[') {
    // The search starts after '[', which itself lies in the final range; Esc [ 1 ; 2 P is skipped
    // whole as 6 bytes.
    const auto end = std::find_if(bytes.begin() + 2, bytes.end(), IsCsiFinal);
    if (end != bytes.end()) return {static_cast<std::size_t>(end - bytes.begin()) + 1, {}};
    if (!final) return {};
  } else if (bytes.size() >= 2 && bytes[1] == 'O') {
    if (bytes.size() >= 3) return {3, {}};
    if (!final) return {};
  } else if (bytes.size() == 1 && !final) {
    return {};
  }
  // A lone Esc at the end, Esc before any other byte, or a sequence cut short at the end of input
  // is the Esc key; the bytes after it are decoded on their own.
  return {1, {kEsc}};
}

KeyDecoder::Key KeyDecoder::DecodeUtf8(std::string_view bytes, bool final) const {
  const auto lead = static_cast<std::uint8_t>(bytes[0]);
  const std::size_t size = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  // A continuation byte with no lead is dropped.
  if (size == 0) return {1, {}};
  if (bytes.size() < size) return final ? Key{1, {}} : Key{};
  const std::string character = ToCp437(bytes.substr(0, size));
  // A malformed sequence converts to several characters, so only its lead byte is dropped; a
  // well-formed character without a code page 437 form arrives as '?'.
  if (character.size() != 1) return {1, {}};
  return {size, {static_cast<std::uint8_t>(character[0])}};
}

}  // namespace console
