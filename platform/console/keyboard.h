#pragma once

namespace console {

inline constexpr int kEsc = 27;
inline constexpr int kEnter = 13;
inline constexpr int kBackspace = 8;

// Scan codes of extended keys, which arrive as code 0 followed by one of these.
namespace scan {
inline constexpr int kHome = 71;
inline constexpr int kUp = 72;
inline constexpr int kPgUp = 73;
inline constexpr int kLeft = 75;
inline constexpr int kRight = 77;
inline constexpr int kEnd = 79;
inline constexpr int kDown = 80;
inline constexpr int kPgDn = 81;
inline constexpr int kIns = 82;
inline constexpr int kDel = 83;
inline constexpr int kF1 = 59;  // F1..F10 are 59..68
inline constexpr int kCtrlPgDn = 118;
inline constexpr int kCtrlPgUp = 132;
}  // namespace scan

// The BIOS keyboard: keys as codes 1..255, or 0 then a scan code for an extended key. The
// second code of an extended key waits for the next ReadKey, whoever calls it.
class Keyboard {
 public:
  virtual ~Keyboard() = default;
  // Whether a key is waiting; never blocks.
  virtual bool KeyWaiting() = 0;
  // Waits for a key and returns its code, without echo. When no more keys can come (end of
  // input, or an interrupt), returns Esc.
  virtual int ReadKey() = 0;
};

}  // namespace console
