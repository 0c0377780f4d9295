/*
 * Tests KeyDecoder, which turns bytes read from a terminal into BIOS-style key codes: a special
 * key gives 0 followed by a scan code, and any other key gives one character code. DecodeAll calls
 * Decode over and over and drops key.length bytes after each call, as a keyboard reader would. The
 * cases cover the common sequence table, UTF-8 letters, input that stops part way and a table
 * supplied by the terminal.
 */
#include "platform/console/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/console/keyboard.h"

namespace console {
namespace {

// Decodes all of `bytes` as if they had arrived at once and nothing followed.
std::vector<int> DecodeAll(const KeyDecoder& decoder, std::string bytes) {
  std::vector<int> codes;
  while (!bytes.empty()) {
    // Passing true says no more bytes will follow, so a sequence that is still incomplete must be
    // settled now rather than waited for.
    const KeyDecoder::Key key = decoder.Decode(bytes, true);
    // A zero length with bytes left would loop forever, so it is reported as a failure and the
    // loop stops.
    if (key.length == 0) {
      ADD_FAILURE() << "no progress";
      break;
    }
    codes.insert(codes.end(), key.codes.begin(), key.codes.end());
    bytes.erase(0, key.length);
  }
  return codes;
}

TEST(KeyDecoderTest, TerminalSequencesBecomeBiosCodes) {
  const KeyDecoder decoder(CommonKeySequences());
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<int> codes;
  };
  // The F5 and F10 cases show that the function key scan codes run on from kF1. "é" yields 130,
  // its code page 437 byte, and "€" has no such byte, so it yields '?'. An unknown escape sequence
  // and a stray continuation byte are consumed without giving any code.
  const Case cases[] = {
      {"Up", "\x1b[A", {0, scan::kUp}},
      {"Down (keypad mode)", "\x1bOB", {0, scan::kDown}},
      {"Left", "\x1b[D", {0, scan::kLeft}},
      {"Right", "\x1b[C", {0, scan::kRight}},
      {"PgUp", "\x1b[5~", {0, scan::kPgUp}},
      {"PgDn", "\x1b[6~", {0, scan::kPgDn}},
      {"Home (xterm)", "\x1b[H", {0, scan::kHome}},
      {"Home (vt)", "\x1b[1~", {0, scan::kHome}},
      {"End", "\x1b[F", {0, scan::kEnd}},
      {"Ins", "\x1b[2~", {0, scan::kIns}},
      {"Del", "\x1b[3~", {0, scan::kDel}},
      {"F1", "\x1bOP", {0, scan::kF1}},
      {"F1 (Linux console)", "\x1b[[A", {0, scan::kF1}},
      {"F5", "\x1b[15~", {0, scan::kF1 + 4}},
      {"F10", "\x1b[21~", {0, scan::kF1 + 9}},
      {"Ctrl+PgUp", "\x1b[5;5~", {0, scan::kCtrlPgUp}},
      {"Ctrl+PgDn", "\x1b[6;5~", {0, scan::kCtrlPgDn}},
      {"Esc alone", "\x1b", {kEsc}},
      {"Esc then a letter", "\x1bx", {kEsc, 'x'}},
      {"unknown sequence skipped",
       "\x1b[1;5A"
       "a",
       {'a'}},
      {"Enter", "\r", {kEnter}},
      {"Backspace as DEL", "\x7f", {kBackspace}},
      {"Backspace as ^H", "\b", {kBackspace}},
      {"letters", "yN", {'y', 'N'}},
      {"French letter in UTF-8", "é", {130}},
      {"character without a code page 437 form", "€", {'?'}},
      {"stray continuation byte",
       "\x80"
       "a",
       {'a'}},
      {"two keys at once", "\x1b[B\x1b[B", {0, scan::kDown, 0, scan::kDown}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DecodeAll(decoder, c.bytes), c.codes) << c.name;
}

TEST(KeyDecoderTest, WaitsForTheRestOfASequenceUnlessNothingMoreComes) {
  const KeyDecoder decoder(CommonKeySequences());
  // With false, meaning more bytes may come, each prefix of a known sequence and a lone UTF-8 lead
  // byte give length 0, which means wait. With true, each is consumed.
  for (const std::string partial : {"\x1b", "\x1b[", "\x1b[5", "\x1bO", "\xC3"}) {
    EXPECT_EQ(decoder.Decode(partial, false).length, 0u) << partial;
    EXPECT_GT(decoder.Decode(partial, true).length, 0u) << partial;
  }
  // A lone Esc at the end of the input is the Esc key itself.
  EXPECT_EQ(decoder.Decode("\x1b", true).codes, std::vector<int>{kEsc});
}

TEST(KeyDecoderTest, TheTerminalsOwnSequencesAreKnown) {
  // This table replaces the common one, so a sequence that the common table lacks still decodes,
  // here as F10.
  std::vector<KeySequence> sequences = {{"\x1b[200z", scan::kF1 + 9}};
  const KeyDecoder decoder(sequences);
  EXPECT_EQ(DecodeAll(decoder, "\x1b[200z"), (std::vector<int>{0, scan::kF1 + 9}));
}

}  // namespace
}  // namespace console
