#include "platform/console/key_decoder.h"

#include <algorithm>
#include <cstdint>

#include "platform/console/console.h"
#include "platform/console/keyboard.h"

namespace console {

namespace {

constexpr char kEscByte = '\x1b';

bool IsCsiFinal(char byte) {
  return byte >= 0x40 && byte <= 0x7E;
}

}  // namespace

std::vector<KeySequence> CommonKeySequences() {
  using namespace scan;
  std::vector<KeySequence> sequences = {
      {"\x1b[A", Up},          {"\x1b[B", Down},      {"\x1b[C", Right},
      {"\x1b[D", Left},        {"\x1bOA", Up},        {"\x1bOB", Down},
      {"\x1bOC", Right},       {"\x1bOD", Left},      {"\x1b[H", Home},
      {"\x1b[F", End},         {"\x1bOH", Home},      {"\x1bOF", End},
      {"\x1b[1~", Home},       {"\x1b[4~", End},      {"\x1b[7~", Home},
      {"\x1b[8~", End},        {"\x1b[2~", Ins},      {"\x1b[3~", Del},
      {"\x1b[5~", PgUp},       {"\x1b[6~", PgDn},     {"\x1b[5;5~", CtrlPgUp},
      {"\x1b[6;5~", CtrlPgDn}, {"\x1b[5^", CtrlPgUp}, {"\x1b[6^", CtrlPgDn},
      {"\x1bOP", F1},          {"\x1bOQ", F1 + 1},    {"\x1bOR", F1 + 2},
      {"\x1bOS", F1 + 3},      {"\x1b[11~", F1},      {"\x1b[12~", F1 + 1},
      {"\x1b[13~", F1 + 2},    {"\x1b[14~", F1 + 3},  {"\x1b[[A", F1},
      {"\x1b[[B", F1 + 1},     {"\x1b[[C", F1 + 2},   {"\x1b[[D", F1 + 3},
      {"\x1b[[E", F1 + 4},     {"\x1b[15~", F1 + 4},  {"\x1b[17~", F1 + 5},
      {"\x1b[18~", F1 + 6},    {"\x1b[19~", F1 + 7},  {"\x1b[20~", F1 + 8},
      {"\x1b[21~", F1 + 9},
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
      if (!longest || sequence.bytes.size() > longest->bytes.size()) longest = &sequence;
    } else if (std::string_view(sequence.bytes).starts_with(bytes)) {
      longer_possible = true;
    }
  }
  if (longer_possible && !final) return {};
  if (longest) return {longest->bytes.size(), {0, longest->scan}};

  // Other control sequences are keys this keyboard does not have: they are skipped whole.
  if (bytes.size() >= 2 && bytes[1] == '[') {
    const auto end = std::find_if(bytes.begin() + 2, bytes.end(), IsCsiFinal);
    if (end != bytes.end()) return {static_cast<std::size_t>(end - bytes.begin()) + 1, {}};
    if (!final) return {};
  } else if (bytes.size() >= 2 && bytes[1] == 'O') {
    if (bytes.size() >= 3) return {3, {}};
    if (!final) return {};
  } else if (bytes.size() == 1 && !final) {
    return {};
  }
  return {1, {kEsc}};
}

KeyDecoder::Key KeyDecoder::DecodeUtf8(std::string_view bytes, bool final) const {
  const auto lead = static_cast<std::uint8_t>(bytes[0]);
  const std::size_t size = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (size == 0) return {1, {}};
  if (bytes.size() < size) return final ? Key{1, {}} : Key{};
  const std::string character = ToCp437(bytes.substr(0, size));
  if (character.size() != 1) return {1, {}};
  return {size, {static_cast<std::uint8_t>(character[0])}};
}

}  // namespace console
