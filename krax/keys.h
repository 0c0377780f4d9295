#pragma once

#include "platform/console/keyboard.h"

namespace krax {

// Marks an extended key in what ReadWholeKey returns: this bit plus the scan code.
inline constexpr int kExtendedKey = 0x100;

// Reads one key whole. An extended key (code 0, then its scan code) is taken as one key, so its
// second code can never answer a later question as if it had been typed: End would be an O.
int ReadWholeKey(console::Keyboard& keyboard);

// Whether an Esc is waiting (or Ctrl+C or SIGTERM asked for a stop). Reads the waiting key: one
// that is not Esc is dropped.
bool EscWaiting(console::Keyboard& keyboard);

// The key upper-cased (ASCII letters only).
int UpperKey(int key);

}  // namespace krax
